#pragma once

#include <string>

#include "games/reel/Screen.h"
#include "support/Basics.h"

namespace casino {

/// The sound of a step of the win show, and how long the step lasts.
struct Combination {
  Millis timeout;
  std::string_view sound;  ///< The key of a library sound.
};

namespace combs {

constexpr Combination win0{579, "Win0"};
constexpr Combination win1{743, "Win1"};
constexpr Combination win2{1718, "Win2"};
constexpr Combination win3{4330, "Win3"};
constexpr Combination ring0{1136, "Ring0"};
constexpr Combination ring1{2591, "Ring1"};
constexpr Combination ring2{3569, "Ring2"};

/// The usual combination for so many symbols, from 1 to 5.
constexpr Combination forCount(int count) {
  return std::array{win0, win0, win1, win2, win3}[count - 1];
}

}  // namespace combs

/// One step of the win show.
struct WinAction {
  /// How long a step lasts. One that gives no time ends itself, by `WinShow::showWinAnimation`.
  using Duration = std::optional<Millis>;

  Money win = 0;  ///< All that the step pays, in game credits.

  /// The cells that celebrate from the start of the show, and the label they play.
  CellSet cells = {};
  std::string label = "f1";

  std::function<Duration()> show = nullptr;
  Task hide = doNothing;
};

}  // namespace casino

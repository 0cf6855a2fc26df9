#pragma once

#include <vector>

#include "games/reel/Console.h"
#include "games/reel/LineDisplay.h"
#include "games/reel/WinAction.h"

namespace casino {

/// Shows the wins of a screen one after another, each once, and makes the usual kinds of step.
class WinShow {
public:
  using Actions = std::vector<WinAction>;
  using CombinationOf = Combination (*)(const LineWin&);

  WinShow(Cabinet& owner, Console& texts, LineDisplay& display)
      : cabinet(owner), console(texts), lineDisplay(display) {}

  /// Runs the pass and then calls `ended`; at once, if there is nothing to show.
  void start(Actions actions, Task ended);

  /// Ends the current step and goes on to the next.
  void showWinAnimation();

  /// A step for each played line that pays on this screen.
  Actions lineActions(const LineRules& rules, const Screen& screen, int multiplier = 1,
                      CombinationOf combinationOf = byRunLength);

  /// Adds a step for a symbol that pays in these cells, wherever they lie, if they are enough.
  void addScatterAction(Actions& actions, Symbol symbol, CellSet cells, int multiplier = 1,
                        std::optional<Combination> combination = std::nullopt);

  /// Counts a win into the sum shown so far and writes the texts of its step.
  void announce(const std::string& caption, Money win);

  /// Plays the combination, after a ring if the win is large. Returns how long that takes.
  static Millis celebrate(Combination combination, Money win);

  /// Told the total on display each time it changes.
  std::function<void(Money total)> onTotalShown = [](Money) {};

private:
  static Combination byRunLength(const LineWin& run) { return combs::forCount(run.length); }

  void showWinnerPaid();

  Cabinet& cabinet;
  Console& console;
  LineDisplay& lineDisplay;

  Actions winActions;
  std::size_t winActionIndex = 0;  ///< The next to show.
  Money winnerPaid = 0;
  Money totalWin = 0;
  Task onEnded;
};

}  // namespace casino

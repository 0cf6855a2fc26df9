#pragma once

#include "account/Terminal.h"
#include "platform/scene/ClipLibrary.h"
#include "support/InputInterface.h"
#include "support/IntervalsHolder.h"

namespace casino {

/// Where the all-in page was opened from, and so goes back to.
enum class FromPage { mainPage, gamePage, cardsBonusPage };

/// What a page sees of the application. A page change ends the timers, blocks, sounds and callbacks
/// of the page that is left; the page itself lives until the handler that left it has returned.
class PageHost {
public:
  /// In the order of the game selector.
  static constexpr std::array gamesIds{71, 40, 34, 36, 42, 33, 69, 48, 43, 47};
  static constexpr int gamesNum = gamesIds.size();

  /// 0 for an id that is not in the list.
  static constexpr int getGameIndex(int id) {
    return static_cast<int>(std::ranges::find(gamesIds, id) - gamesIds.begin()) % gamesNum;
  }

  virtual ~PageHost() = default;

  virtual void initGame(int id) = 0;
  virtual void initGameSelector() = 0;
  virtual void initCardsBonus() = 0;

  /// The stake is in game credits.
  virtual void initGambleBonus(Money win, FromPage fromPage, int fromGame = 0) = 0;

  virtual Terminal& terminal() = 0;
  virtual InputInterface& inputInterface() = 0;
  virtual IntervalsHolder& intervalsHolder() = 0;
  virtual platform::ClipLibrary& clips() = 0;
  virtual platform::Size displaySize() const = 0;

  /// Installed by the current page, and called by whoever changes what they show.
  Task showCredits = doNothing;
  Task showCurrency = doNothing;
  Task showDenomination = doNothing;
};

}  // namespace casino

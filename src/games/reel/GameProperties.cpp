#include "games/reel/GameProperties.h"

namespace casino {

void GameProperties::setPaid(Money gameCredits) {
  if (gameCredits == _paid) return;
  _paid = gameCredits;
  saveHandler();
}

void GameProperties::feedReserve(PayoutReserve& reserve) const {
  reserve.maxWin += static_cast<double>(stake() * reserve.denomination) * reserve.percentage / 100;
}

void GameProperties::getScrollingGameResult(const PayoutReserve& reserve) {
  const Spin spin{reserve, _lines, betPerLine, freeGames, freeGames > 0 ? _paid : 0};
  const Outcome outcome = drawOutcome(spin);
  slots = outcome.screen;
  freeGames += outcome.freeGamesAwarded;
  lastSpinAwarded = outcome.freeGamesAwarded > 0;
  if (!spin.isFree()) {
    isTaken = false;
    gamble = 0;
  }
  // A new win that equals the last one is no change to the setter, but has to be saved all the
  // same.
  if (!spin.isFree() && outcome.paid > 0 && outcome.paid == _paid) saveHandler();
  setPaid(outcome.paid);
}

void GameProperties::drawWinFrom(PayoutReserve& reserve) {
  // The win is marked taken first, or the next save would count it twice.
  isTaken = true;
  reserve.maxWin -= static_cast<double>(_paid * reserve.denomination);
}

void GameProperties::endSeries() {
  freeGames = 0;
  freeGame = 0;
}

}  // namespace casino

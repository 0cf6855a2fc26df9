/*
 * Chooses the bet per line and the number of lines, whose product is the stake. Both climbing
 * choices share `nextRung`, each passing the other factor as the unit cost. Accepted choices end
 * in `showChoice`.
 */
#include "games/reel/BetSelector.h"

#include "support/SoundManager.h"

namespace casino {
namespace {

/// Each rung costs its value times `unitCost` game credits.
int nextRung(std::span<const int> ladder, Money current, Money unitCost, const Terminal& terminal) {
  // Finds the first rung above the current value. With 9 lines a rung of 5 needs 45 credits; short
  // of that, or past the top, the bottom rung follows.
  const auto next = std::ranges::upper_bound(ladder, current);
  return next != ladder.end() && terminal.canAfford(*next * unitCost) ? *next : ladder.front();
}

}  // namespace

BetSelector::BetSelector(Cabinet& owner, LineDisplay& display)
    : cabinet(owner), game(owner.game), lineDisplay(display) {
  game.betPerLine =
      Common::initHalvettaBet(static_cast<double>(cabinet.terminal.gameCredits()), game.lines());
  lineDisplay.initBetLines(false);
}

void BetSelector::setNextBet() {
  setBet(nextRung(Common::halvettaBets, game.betPerLine, game.lines(), cabinet.terminal));
}

void BetSelector::setNextLine() {
  setLines(nextRung(Common::halvetta9Lines, game.lines(), game.betPerLine, cabinet.terminal));
}

void BetSelector::setMaxBet() {
  // The lowest bet stands even if it does not fit. The loop keeps the last one that does, so the
  // ladder has to rise.
  Money highest = Common::halvettaBets.front();
  for (const Money bet : Common::halvettaBets) {
    if (cabinet.terminal.canAfford(bet * game.lines())) highest = bet;
  }
  setBet(highest);
}

void BetSelector::setBet(Money bet) {
  game.betPerLine = bet;
  showChoice();
}

void BetSelector::setLines(int count) {
  // `nextRung` returns the bottom rung untested, so a choice can still be refused here, without
  // sound or change.
  if (!cabinet.terminal.canAfford(count * game.betPerLine)) return;
  game.setLines(count);
  showChoice();
}

void BetSelector::showChoice() {
  SoundManager::playAlone("SoundBet");
  lineDisplay.initBetLines(true);
}

}  // namespace casino

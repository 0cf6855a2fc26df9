/*
 * Builds the state object for a game id and plays it, adding up totals. playGame feeds the
 * reserve, spins, plays out any free games and only then draws the win from the reserve.
 */
#include "odds/Simulation.h"

#include "account/Terminal.h"

namespace casino {

std::unique_ptr<GameProperties> makeGameProperties(int id) {
  switch (id) {
    case 36: return std::make_unique<ZephrinProperties>(doNothing);
    case 40: return std::make_unique<OskaloProperties>(doNothing);
    case 34:
    case 69:
    case 33: return std::make_unique<NineLineProperties>(doNothing);
    case 71:
    case 48: return std::make_unique<ExpandingProperties>(doNothing);
    case 42: return std::make_unique<TollamarProperties>(doNothing);
    case 43: return std::make_unique<LumaretProperties>(doNothing);
    case 47: return std::make_unique<RavinelProperties>(doNothing);
    default: return nullptr;
  }
}

void Simulation::playGame() {
  ++tally.spins;
  tally.staked += game.stake();
  game.feedReserve(reserve);
  spin();
  // Checked before the free games, so a series that pays only in its free games is no hit.
  if (game.paid() > 0) ++tally.hits;
  if (game.lastSpinAwarded) ++tally.series;

  while (game.isFreeSpinDue()) {
    ++game.freeGame;
    ++tally.freeSpins;
    spin();
  }
  game.endSeries();
  game.drawWinFrom(reserve);
  tally.won += game.paid();
}

void Simulation::spin() {
  game.getScrollingGameResult(reserve);
  afterOutcome();
}

}  // namespace casino

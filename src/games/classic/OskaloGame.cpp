/*
 * Sets up a five-reel page without a line choice and builds its win show, with the line wins first
 * and the scatter after them.
 */
#include "games/classic/OskaloGame.h"

namespace casino {

using namespace oskalo;

OskaloGame::OskaloGame(PageHost& host)
    : ReelGamePage(host, host.terminal().oskaloProperties,
                   {.prefix = "Oskalo",
                    .payTable = payTable,
                    .paysTimesLines = {scatterSlotIndex},
                    .hasLineChoice = false}) {}

WinShow::Actions OskaloGame::winActions() {
  WinShow::Actions actions = winShow.lineActions(lineRules, game.slots);
  for (WinAction& line : actions) {
    if (line.cells.count() == mostReels) line.label = "f2";
  }
  // Added after the loop, so five scatters keep the label their action comes with.
  winShow.addScatterAction(actions, scatterSlotIndex, game.slots.cellsWith(scatterSlotIndex));
  return actions;
}

}  // namespace casino

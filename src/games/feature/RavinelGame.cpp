/*
 * Plays out Ravinel spins whose results are already settled in the properties. winActions turns
 * the screen, the crew and the chest finds into steps, and running those steps launches or removes
 * figures. The next spin rows the remaining figures on before its reels stop, so the figures
 * follow the same course as the pirates in the rules.
 */
#include "games/feature/RavinelGame.h"

#include "page/Playback.h"

namespace casino {

using namespace ravinel;

namespace {

constexpr Combination treasure{4400, "RvSlot5_7"};
constexpr Combination chestRun{3300, "RvSlot6"};
constexpr Combination scatter{3700, "RvSlot9"};
constexpr Combination pirateLeavesShip{6600, "RvPirateLeavesShip"};
constexpr Combination sharkAttack{6900, "RvShark"};

// The bonus symbol's clip begins with the ship.
constexpr const char* islandAtRest = "f2";
constexpr const char* islandReached = "f3";

Combination combinationOf(const LineWin& run) {
  // Four or five chests in a row get their own fanfare, while three fall through to the one for
  // their length.
  if (run.length >= 4 && run.symbol == chestSlotIndex) return chestRun;
  if (run.length >= 4 && SymbolSet{5, 7}.contains(run.symbol)) return treasure;
  return combs::forCount(run.length);
}

void dressSymbol(Clip& look, Symbol symbol, int reel) {
  // Ship and island are one symbol told apart by reel, so only the island has to be moved off the
  // clip's opening part.
  if (symbol == bonusSlotIndex && reel == islandReel) look.gotoAndStop(islandAtRest);
}

}  // namespace

RavinelGame::RavinelGame(PageHost& host)
    : FreeGamesPage(host, host.terminal().ravinelProperties,
                    {.prefix = "Ravinel",
                     .payTable = payTable,
                     .paysTimesLines = {scatterSlotIndex, bonusSlotIndex},
                     .usesSingularCredit = false,
                     .dressSymbol = dressSymbol},
                    {.end = {"SoundRvBonusEnd", 9300}}),
      state(host.terminal().ravinelProperties) {}

void RavinelGame::beginFreeSpin() {
  // Every win show ends the music; a spin without one leaves it playing.
  if (!SoundManager::hasBackgroundSound(bonusMusicID)) {
    // Started without the test, a second loop would play over the first, whose key would be lost.
    bonusMusicID = SoundManager::initBackgroundSound("SoundRvBonus");
  }
}

void RavinelGame::stopReels() {
  // This test is needed because moveBoats calls back only if there is a figure to row.
  if (!figures.any()) return FreeGamesPage::stopReels();
  reels.run();
  // The reels keep spinning until the boats have arrived; only then does the ordinary stop begin.
  figures.moveBoats([this] { FreeGamesPage::stopReels(); });
}

StopSounds RavinelGame::stopScrollingSounds() const {
  StopSounds sounds;
  // A ship sounds whether or not an island follows, but the island sounds only if the spin awarded
  // games.
  if (game.slots.rowWith(bonusSlotIndex, shipReel)) sounds[shipReel] = "RvBonusSlot1";
  if (game.lastSpinAwarded) sounds[islandReel] = "RvBonusSlot2";
  return sounds;
}

WinShow::Actions RavinelGame::winActions() {
  WinShow::Actions actions;
  const auto shipRow = game.slots.rowWith(bonusSlotIndex, shipReel);
  // In a staked spin a ship without an island has no step. In a free spin it always has one, since
  // a pirate leaves it even when nothing is paid. The step precedes the lines so that its figure
  // can be there to cheer.
  if (shipRow && (game.lastSpinAwarded || isInFreeSpins())) actions.push_back(shipAction(*shipRow));
  forEachCell(sharkBites(game.slots, state.crew()),
              [&](int cell) { actions.push_back(sharkAction(cell)); });
  // The finds were drawn with the outcome. Calling genChestsWin here would draw other multipliers
  // than those paid.
  for (const ChestFind& find : state.chests) actions.push_back(chests.action(find));
  std::ranges::move(lineActions(), std::back_inserter(actions));
  winShow.addScatterAction(actions, scatterSlotIndex, game.slots.cellsWith(scatterSlotIndex), 1,
                           scatter);
  return actions;
}

WinAction RavinelGame::shipAction(int shipRow) {
  const auto islandRow = game.slots.rowWith(bonusSlotIndex, islandReel);
  // A ship alone counts one and pays 0; with the island the count is two and pays 5 times the
  // stake.
  const Money win =
      payFor(payTable[bonusSlotIndex], game.slots.count(bonusSlotIndex)) * game.stake();
  const auto showIsland = [this, islandRow](const char* label) {
    if (islandRow) reels.lookAt(cellAt(islandReel, *islandRow)).gotoAndStop(label);
  };
  // The step runs after this method has returned, so the rows and the win are captured by value.
  const auto show = [=, this] {
    if (islandRow) winShow.announce("BONUS PAYS", win);
    showIsland(islandReached);
    Clip& ship = reels.lookAt(cellAt(shipReel, shipRow));
    ship.gotoAndPlay("f1");
    // The figure appears only near the end of the ship's clip, when the pirate's departure has
    // played.
    stopOnFrame(ship, ship.totalFrames() - 2, [this, shipRow] { figures.launch(shipRow); });
    return WinShow::celebrate(pirateLeavesShip, win);
  };
  return {.win = win, .show = show, .hide = [showIsland] { showIsland(islandAtRest); }};
}

WinAction RavinelGame::sharkAction(int cell) {
  return {.show = [this, cell] {
    reels.lookAt(cell).gotoAndPlay("f1");
    // walk drops a bitten pirate too, so a figure left here would row on without a counterpart in
    // the rules.
    figures.remove(reelOf(cell));
    return WinShow::celebrate(sharkAttack, 0);
  }};
}

WinShow::Actions RavinelGame::lineActions() {
  WinShow::Actions lines =
      winShow.lineActions(lineRules, withWilds(game.slots, state.crew()), 1, combinationOf);
  // The code below changes the first line's step, so there must be one.
  if (lines.empty()) return lines;

  // Where a pirate is the wild, it is he who celebrates and not his cell, from the first line on.
  const CellSet wilds = collectors(game.slots, state.crew());
  CellSet animatedPirates;
  for (WinAction& line : lines) {
    // The pirates' cells are gathered from all lines and taken out of each, so that only the
    // figures animate there. In a staked spin wilds is empty and the lines stay as they were.
    animatedPirates |= line.cells & wilds;
    line.cells &= ~wilds;
  }
  // The old step is copied into the capture before the new one replaces it, so showLine runs the
  // original and not itself.
  lines.front().show = [this, animatedPirates, showLine = lines.front().show] {
    figures.cheer(animatedPirates);
    return showLine();
  };
  return lines;
}

void RavinelGame::showBonusWin() {
  // The ship's own step was the fanfare, so the wait for a press begins at once.
  showAwardMessage();
  showFreeGamesPrompt();
  SoundManager::removeSimpleSounds();
  waitBonus();
}

void RavinelGame::hideEndMessage() {
  FreeGamesPage::hideEndMessage();
  // With no figures left, the next staked spin stops its reels without waiting for boats.
  figures.removeAll();
}

}  // namespace casino

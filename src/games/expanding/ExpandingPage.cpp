/*
 * Runs the win show and the award of free games for either expanding-symbol game, with the skin
 * supplying what differs. Outside free games the state gives noSymbol as the expanding symbol, so
 * no expansion is shown. A first award goes from showBonusWin through the reveal to waitBonus.
 */
#include "games/expanding/ExpandingPage.h"

#include "page/Playback.h"
#include "support/SoundManager.h"

namespace casino {

using namespace expanding;

namespace {

GameSetup setupOf(const ExpandingSkin& skin, const ExpandingProperties& state) {
  return {.prefix = skin.prefix,
          .payTable = payTable,
          .paysTimesLines = {bonusSlotIndex},
          .dressSymbol = [&state](Clip& clip, Symbol symbol, int /*reel*/) {
            // The state is held by reference and asked at each call, so the mark follows the
            // current series. The properties must outlive this function object.
            if (symbol == state.expandingSymbol()) clip.gotoAndStop(look::marked);
          }};
}

}  // namespace

ExpandingPage::ExpandingPage(PageHost& host, const ExpandingSkin& skin)
    : FreeGamesPage(host, host.terminal().*skin.properties,
                    setupOf(skin, host.terminal().*skin.properties), skin.freeGames),
      state(host.terminal().*skin.properties),
      stopSoundKey(skin.stopSoundKey),
      expansion(cabinet, reels, winShow, console, lineDisplay,
                {skin.turnSound, skin.lineSound, skin.freeGames.music}),
      bonusSymbolReveal(skin.makeReveal(cabinet)) {}

WinShow::Actions ExpandingPage::winActions() {
  WinShow::Actions actions = winShow.lineActions(lineRules, game.slots);
  if (const int pay = expandingSymbolWin(game.slots, state.expandingSymbol())) {
    // The win is passed per line, because the expansion multiplies it by the lines itself.
    actions.push_back(expansion.action(state.bonusSymbol, pay * game.betPerLine));
  }
  winShow.addScatterAction(actions, bonusSlotIndex, game.slots.cellsWith(bonusSlotIndex));
  return actions;
}

void ExpandingPage::playWinLabel(int cell, const std::string& label) {
  // The drawn symbol keeps its mark.
  if (game.slots.cells[cell] != state.expandingSymbol()) FreeGamesPage::playWinLabel(cell, label);
}

StopSounds ExpandingPage::stopScrollingSounds() const {
  return risingStopSounds(game.slots, bonusSlotIndex, stopSoundKey);
}

void ExpandingPage::showBonusWin() {
  // An award within free games keeps the symbol already drawn, so there is nothing to reveal.
  if (isInFreeSpins()) return FreeGamesPage::showBonusWin();
  announceAward(bonus.award);
  forEachCell(game.slots.cellsWith(bonusSlotIndex),
              [this](int cell) { reels.lookAt(cell).gotoAndPlay(look::marked); });
  Clip& celebration = art.clip("celebration_mc");
  replay(celebration);
  // The capture refers to the clip itself, so the task may run after this function has returned.
  stopOnLastFrame(celebration, [&celebration] { celebration.setVisible(false); });
  bonusSymbolReveal->start(
      bonus.award.wait,
      {state.bonusSymbol, getBonusSymbolPaymentsText(state.bonusSymbol, game.betPerLine)},
      [this] { waitBonus(); });
}

void ExpandingPage::waitBonus() {
  SoundManager::removeAllSounds();
  banner().setVisible(true);
  FreeGamesPage::waitBonus();
}

void ExpandingPage::hideEndMessage() {
  bonusSymbolReveal->hide();
  FreeGamesPage::hideEndMessage();
}

}  // namespace casino

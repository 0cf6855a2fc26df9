/*
 * Runs the page of several nine-line games that share rules and differ in their skin. The skin
 * picks the properties, texts and sounds, while the lines and the scatter are worked out alike.
 * The running total box is opened by the award message and closed by the end message, and its
 * visibility decides whether shown totals are copied into it.
 */
#include "games/freegames/NineLinePage.h"

namespace casino {

using namespace nine_line;

namespace {

constexpr SymbolSet plainSymbols{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

}  // namespace

NineLinePage::NineLinePage(PageHost& host, const NineLineSkin& gameSkin)
    : FreeGamesPage(host, host.terminal().*gameSkin.properties,
                    {.prefix = gameSkin.prefix,
                     .payTable = payTable,
                     .paysTimesLines = {bonusSlotIndex},
                     .showsDoublePays = gameSkin.doublePayTexts ? plainSymbols : SymbolSet{}},
                    gameSkin.freeGames),
      skin(gameSkin) {
  winShow.onTotalShown = [this](Money total) {
    // Outside the free games the box is hidden and this leaves its text alone.
    if (runningTotalBox().isVisible()) runningTotalBox().text("win_txt").setNumber(total);
  };
}

WinShow::Actions NineLinePage::winActions() {
  // Lines and scatters take the same multiplier, so a free spin raises both.
  const int multiplier = isInFreeSpins() ? bonusMulti : 1;
  WinShow::Actions actions = winShow.lineActions(lineRules, game.slots, multiplier);
  winShow.addScatterAction(actions, bonusSlotIndex, game.slots.cellsWith(bonusSlotIndex),
                           multiplier);
  return actions;
}

StopSounds NineLinePage::stopScrollingSounds() const {
  return risingStopSounds(game.slots, bonusSlotIndex, skin.stopSoundKey);
}

bool NineLinePage::keepsSoundsAtStop(bool /*hasActions*/) const {
  // This holds for the awarding spin too, whose reel sound then lasts until the award message.
  return bonus.music && game.freeGames > 0;
}

void NineLinePage::showAwardMessage() {
  FreeGamesPage::showAwardMessage();
  runningTotalBox().setVisible(true);
  // Skins without this setting leave the text as it is until the next total is shown.
  if (skin.bannerWinAtAward) runningTotalBox().text("win_txt").setNumber(game.paid());
}

void NineLinePage::showEndMessage() {
  FreeGamesPage::showEndMessage();
  runningTotalBox().setVisible(false);
}

}  // namespace casino

/*
 * Builds the win show of a three-reel page and keeps the pays printed beside the reels in step
 * with the bet. The line wins are shown first, then the full-field bonus if there is one.
 */
#include "games/classic/ZephrinGame.h"

#include "support/SoundManager.h"

namespace casino {
namespace {

Combination bySymbol(const LineWin& run) {
  using namespace combs;
  // Indexed by symbol, so it needs an entry for each of the eight.
  return std::array{win0, win1, win1, win1, win1, win2, win2, win3}[run.symbol];
}

}  // namespace

ZephrinGame::ZephrinGame(PageHost& host)
    : ReelGamePage(host, host.terminal().zephrinProperties,
                   {.prefix = "Zephrin",
                    .payTable = zephrin::payTable,
                    .hasInfoPages = false,
                    .hasLineChoice = false,
                    .hasClassicLines = true}) {
  showPays();
}

WinShow::Actions ZephrinGame::winActions() {
  WinShow::Actions actions = winShow.lineActions(zephrin::lineRules, game.slots, 1, bySymbol);
  if (const int bonus = zephrin::getFieldBonus(game.slots)) {
    // The bonus counts in bets per line: 200 at a bet of 3 adds 600.
    actions.push_back(fieldAction(bonus * game.betPerLine));
  }
  return actions;
}

void ZephrinGame::onControl(int index) {
  // The base class goes first, so that showPays reads the bet it leaves behind.
  ReelGamePage::onControl(index);
  showPays();  // They follow the bet.
}

WinAction ZephrinGame::fieldAction(Money win) {
  const auto show = [this, win] {
    winShow.announce("FIELD BONUS PAYS", win);
    lineDisplay.initBetLines(true);
    SoundManager::initSimpleSound("SoundRing1");
    return combs::ring1.timeout;
  };
  return {.win = win, .show = show, .hide = [this] { lineDisplay.initBetLines(false); }};
}

void ZephrinGame::showPays() const {
  // Symbols 2 to 4 share the field of symbol 1.
  for (const Symbol symbol : {0, 1, 5, 6, 7}) {
    // Symbol 7 at a bet of 2 shows 750 * 2 = 1500.
    art.text("slot_" + std::to_string(symbol) + "_txt")
        .setNumber(payFor(zephrin::payTable[symbol], game.slots.reelCount) * game.betPerLine);
  }
}

}  // namespace casino

/*
 * Adds the pages one at a time over the game and takes them all away together. The number of open
 * pages picks the next step, so the same call opens the first page, moves on and closes. While a
 * page slides the status is Busy; its arrival sets InfoWait, in which the game page passes a
 * control on as the next call.
 */
#include "games/reel/InfoPages.h"

#include "games/reel/Slide.h"
#include "support/SoundManager.h"

namespace casino {

void InfoPages::initNextInfoPage() {
  if (openPages.size() < infoPagesClass.size()) return initInfoPage();
  for (const Clip* page : openPages) page->parent()->removeChild(*page);
  openPages.clear();
  cabinet.setGameStatus(GameStatus::Ready);
}

void InfoPages::initInfoPage() {
  cabinet.setGameStatus(GameStatus::Busy);
  cabinet.block("showPayTable");
  SoundManager::playAlone("SoundInfo");

  // The count of pages already open is the index of the next one, so the new page joins openPages
  // only after this.
  const std::string clipName = cabinet.named(infoPagesClass[openPages.size()]);
  Clip& page =
      cabinet.art.clip("pay_table_layer_mc").addChild(cabinet.holder.clips().make(clipName));
  if (openPages.empty()) initPayTable(page);
  openPages.push_back(&page);

  slideIn(cabinet.timers, cabinet.named("InfoPageAnimation"), page, {0, -page.height()}, [this] {
    cabinet.setGameStatus(GameStatus::InfoWait);
    cabinet.unblock("showPayTable");
  });
}

void InfoPages::initPayTable(const Clip& page) const {
  const GameSetup& setup = cabinet.setup;
  const GameProperties& game = cabinet.game;
  for (Symbol symbol = 0; symbol < std::ssize(setup.payTable); ++symbol) {
    // A pay of 20 shows as 100 at 5 per line, but as 900 for a symbol paid on a stake of 45.
    const Money bet = setup.paysTimesLines.contains(symbol) ? game.stake() : game.betPerLine;
    for (int count = 1; count <= mostReels; ++count) {
      const std::string field = "slot_" + std::to_string(symbol) + "_" + std::to_string(count);
      if (!page.find(field + "_txt")) continue;  // The art chooses which pays it shows.
      const Money pay = payFor(setup.payTable[symbol], count) * bet;
      page.text(field + "_txt").setNumber(pay);
      if (setup.showsDoublePays.contains(symbol))
        page.text(field + "_double_txt").setNumber(2 * pay);
    }
  }
}

}  // namespace casino

/*
 * Lets the player stake a win on a colour or a suit, again and again, until it is lost or
 * collected. select fixes the outcome, has a card drawn for it, books the result through settle
 * and, after a pause, offers the next round or closes the page. The stake stays part of the
 * account throughout, so the balance on display is the account less `win`. Controls are enabled
 * only in WaitForPick.
 */
#include "lobby/GambleBonus.h"

#include "support/SoundManager.h"

namespace casino {
namespace {

/// In the order of `allPicks`.
constexpr std::array pickControls{2, 6, 0, 1, 9, 8};
constexpr int collectControl = 7;
// Has to contain collectControl and each entry of pickControls.
constexpr EnableVector allControls{0, 1, 2, 6, collectControl, 8, 9};

constexpr Millis waitContinueGambleTimeout = 1000;
constexpr Millis waitCloseGambleTimeout = 1000;

// Stakes of up to so many units get better odds than the payout percentage would give.
constexpr Money largestSmallStake = 10'000;
// Limits for the roll in isWon, used there in place of percentage / multiplierOf(pick).
constexpr double smallSuitThreshold = 31;
constexpr double smallColourThreshold = 65;

constexpr double reserveShareOfLoss = 0.95;

}  // namespace

GambleBonus::GambleBonus(PageHost& host, Money stake, FromPage origin, int originGame)
    : Page(host, "GambleBonus"),
      terminal(host.terminal()),
      table(art, terminal.gambleBonusProperties.gambleIcons, "gamble_amount_txt"),
      win(stake),
      fromPage(origin),
      fromGame(originGame) {
  holder.showCredits = [this] { showCredits(); };
  showCredits();
  listenToControls();
  InputInterface& input = holder.inputInterface();
  // Pairs each pick with the control at the same place in pickControls.
  for (int i = 0; const Pick pick : allPicks) {
    art.node(buttonName(pick)).onClick([&input, index = pickControls[i++]] {
      input.ctrlInput(index);
    });
  }
  art.node("collect_btn").onClick([&input] { input.ctrlInput(collectControl); });

  if (fromPage == FromPage::mainPage) {
    showAllIn();
  } else {
    showGamble();
  }
}

void GambleBonus::setGameStatus(Status status) {
  _gameStatus = status;
  const bool waits = status == Status::WaitForPick;
  holder.inputInterface().setCtrlBtnsEnabled(waits ? allControls : EnableVector{});
  const char* look = waits ? "on" : "off";
  for (const Pick pick : allPicks) art.clip(buttonName(pick)).gotoAndStop(look);
  art.clip("collect_btn").gotoAndStop(look);
}

void GambleBonus::onControl(int index) {
  if (index == collectControl) return takeGambleWin();
  // The reverse pairing, from control to pick. An index outside pickControls would make at()
  // throw.
  select(allPicks.at(std::ranges::find(pickControls, index) - pickControls.begin()));
}

void GambleBonus::showCredits() {
  // An account of 1000 with a stake of 100 shows 900. Winning 100 makes it 1100 - 200 and losing
  // makes it 900 - 0, so a pick leaves the number unchanged.
  art.text("balance_txt").setNumber(terminal.gameCredits() - win);
}

void GambleBonus::showAllIn() {
  setGameStatus(Status::Busy);
  table.showOffer();
  table.showAmounts(std::nullopt);
  // Moves the stake from the balance to the table on the screen only; the account is not touched.
  const auto show = [this](Money counted) {
    art.text("balance_txt").setNumber(terminal.gameCredits() - counted);
    table.showAmounts(counted);
  };
  countUpBalance(holder, "GambleBonusShowAllIn", win, show, [this] { showGamble(); });
}

void GambleBonus::showGamble() {
  table.showOffer();
  table.showAmounts(win);
  SoundManager::loopAlone("SoundDrumroll");
  setGameStatus(Status::WaitForPick);
}

void GambleBonus::select(Pick pick) {
  setGameStatus(Status::Busy);
  holder.inputInterface().setCtrlBlocking("GambleBonusSelectCard", true);
  SoundManager::removeAllSounds();

  // Decided before the card is drawn, and from the stake that settle is about to change.
  const bool won = isWon(pick);
  table.showResult(pick, drawCard(pick, won));
  settle(pick, won);
  showCredits();
  table.showAmounts(win);
  if (won) SoundManager::initSimpleSound("SoundGambleWin1");

  holder.intervalsHolder().addTimeout(
      "GableBonusContinueGamble", waitContinueGambleTimeout, [this] {
        holder.inputInterface().setCtrlBlocking("GambleBonusSelectCard", false);
        // A lost stake is 0 and ends the game; otherwise the whole new amount is at stake in the
        // next round.
        if (win == 0) return closeGamble();
        showGamble();
      });
}

bool GambleBonus::isWon(Pick pick) const {
  // If the terminal does not cover this amount, the pick is lost without a roll.
  if (!terminal.covers(win * (isSuit(pick) ? 3 : 2))) return false;
  // Compared in account units: with a denomination of 10, stakes of up to 1000 game credits count
  // as small.
  const bool isSmall = win * terminal.denomination <= largestSmallStake;
  const double smallThreshold = isSuit(pick) ? smallSuitThreshold : smallColourThreshold;
  return rollsBelow(isSmall ? smallThreshold : terminal.percentage / multiplierOf(pick)) && win > 0;
}

void GambleBonus::settle(Pick pick, bool won) {
  const Money profit = won ? win * (multiplierOf(pick) - 1) : -win;
  const auto denomination = static_cast<double>(terminal.denomination);
  // A win takes its full profit out of maxWin, while a loss puts back only 95 percent. With a
  // denomination of 10, winning 100 takes off 1000 and losing 100 adds 950.
  terminal.maxWin -= (won ? 1 : reserveShareOfLoss) * static_cast<double>(profit) * denomination;
  // Counts wins in a row for stakes from the main page; a loss sets it back to 0.
  if (fromPage == FromPage::mainPage) terminal.allinCounter = won ? terminal.allinCounter + 1 : 0;
  win += profit;
  // Last, because this saves the record, which has to hold the new reserve and counter.
  terminal.addGameCredits(profit);
}

// Books nothing, because settle has already put each result into the account. Only the numbers on
// the screen are counted over.
void GambleBonus::takeGambleWin() {
  setGameStatus(Status::Busy);
  const auto show = [this](Money counted) {
    art.text("balance_txt").setNumber(terminal.gameCredits() - win + counted);
    art.text("gamble_amount_txt").setNumber(win - counted);
  };
  countUpBalance(holder, "GambleBonusTakeWin", win, show, [this] {
    win = 0;
    showCredits();
    // From here on, a refresh of the balance no longer draws on this page while it waits to close.
    holder.showCredits = doNothing;
    art.text("gamble_amount_txt").setNumber(0);
    holder.intervalsHolder().addTimeout("GableBonusClose", waitCloseGambleTimeout,
                                        [this] { closeGamble(); });
  });
}

void GambleBonus::closeGamble() {
  switch (fromPage) {
    case FromPage::gamePage: return holder.initGame(fromGame);
    case FromPage::cardsBonusPage: return holder.initCardsBonus();
    case FromPage::mainPage: return holder.initGameSelector();
  }
}

}  // namespace casino

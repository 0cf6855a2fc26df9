/*
 * Sets up the entrance page: fits the corner pieces to the screen, shows the balance and the state
 * of the free card draw, and leads on to the two bonus pages. Button clicks pass through the input
 * interface to onControl, and a tick handler keeps the free draw and the all-in button up to date.
 */
#include "lobby/GameSelectorMc.h"

#include "lobby/BalanceText.h"
#include "lobby/FreeDraw.h"

namespace casino {
namespace {

constexpr int cardsBonusControl = 0;
constexpr int allInControl = 4;

// How far the two corner pieces may hang over the edge of the screen.
constexpr double leftButtonMarginLeft = 20;
constexpr double creditsMarginRight = 20;

constexpr double levelInset = 14;
constexpr double allInInset = 20;

}  // namespace

GameSelectorMc::GameSelectorMc(PageHost& host) : Page(host, "GameSelectorMc") {
  correctElements();
  art.clip("level_mc").gotoAndStop("3");
  holder.showCredits = [this] { showCredits(); };
  SyncTimer::sharedInstance().onTick = [this] { onTick(); };

  InputInterface& input = holder.inputInterface();
  art.node("left_button_mc").onClick([&input] { input.ctrlInput(cardsBonusControl); });
  art.node("allin_mc").onClick([&input] { input.ctrlInput(allInControl); });
  input.ctrlInputListener = [this](int index) { onControl(index); };
  input.setCtrlBtnsEnabled({cardsBonusControl, 1, allInControl});

  showCredits();
  onTick();
}

void GameSelectorMc::onControl(int index) {
  const Terminal& terminal = holder.terminal();
  if (index == cardsBonusControl) holder.initCardsBonus();
  // The control stays enabled at a balance of zero, when onTick merely hides the button, so the
  // check is needed here as well.
  if (index == allInControl && terminal.credits() > 0) {
    holder.initGambleBonus(terminal.gameCredits(), FromPage::mainPage);
  }
}

void GameSelectorMc::correctElements() {
  // The page is scaled to the screen's height and centred, so a narrow screen cuts off its sides.
  const double visibleWidth = art.height() * holder.displaySize().ratio();
  const double left = (art.width() - visibleWidth) / 2;
  const double right = left + visibleWidth;

  platform::Node& cardsButton = art.node("left_button_mc");
  if (cardsButton.x() + leftButtonMarginLeft < left) {
    cardsButton.setX(roundHalfUp(left - leftButtonMarginLeft));
  }
  platform::Node& credits = art.node("credits_mc");
  if (credits.x() + credits.width() - creditsMarginRight > right) {
    credits.setX(roundHalfUp(right + creditsMarginRight - credits.width()));
  }
  // These two are placed relative to the balance piece, so they must come after its correction.
  art.node("level_mc").setX(credits.x() + levelInset);
  platform::Node& allIn = art.node("allin_mc");
  allIn.setX(credits.x() + credits.width() - allIn.width() - allInInset);
}

void GameSelectorMc::showCredits() {
  // Credits are tenths, and the added 0 makes two decimals: 125 reads "12.50".
  art.text("credits_mc.balance_txt").setText(tenthsToString(holder.terminal().credits()) + '0');
}

void GameSelectorMc::onTick() {
  art.node("allin_mc").setVisible(holder.terminal().credits() > 0);
  showFreeDraw(art.clip("left_button_mc"), {.due = 1, .unknown = 2, .countdown = 3},
               waitForFreeDraw(holder.terminal().cardsBonusProperties));
}

}  // namespace casino

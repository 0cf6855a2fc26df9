/*
 * Drives a game from the start control back to its idle state. startScrolling takes the stake,
 * draws the outcome and lets the reels stop on it; stopScrolling then runs the win show, and
 * afterWinShow goes on to the offer of a win or straight to finishGame. Reels, win show and
 * balance count-up report back through callbacks, and the status in the cabinet decides what a
 * control does in between.
 */
#include "games/reel/ReelGamePage.h"

#include "support/SoundManager.h"

namespace casino {
namespace {

constexpr double swipeDistance = 50;

}  // namespace

ReelGamePage::ReelGamePage(PageHost& host, GameProperties& state, const GameSetup& setup)
    : Page(host, setup.prefix + "Game"), cabinet(host, art, state, setup), game(state) {
  SoundManager::removeAllSounds();
  art.node("spin_area_mc").onTouch([this](const platform::Touch& touch) { onSpinTouch(touch); });
  listenToControls();
  cabinet.setGameStatus(GameStatus::Ready);
}

void ReelGamePage::onControl(int index) {
  // The start control ends autoplay whatever the status, Busy included, so this test comes before
  // the switch.
  if (cabinet.autoPlay && index == control::start) return autoPlay.endAutoPlay();
  // The enable vector has let through only the indices that mean something in this state.
  switch (cabinet.gameStatus()) {
    case GameStatus::Ready: return onControlWhenReady(index);
    case GameStatus::WinWait: return index == control::start ? takeWin() : gambleRound.showGamble();
    case GameStatus::GambleWait:
      if (index == control::start) return gambleRound.takeGambleWin();
      return gambleRound.selectGamble(allPicks.at(index - control::firstPick));
    case GameStatus::InfoWait: return infoPages.initNextInfoPage();
    case GameStatus::BonusWait:
    case GameStatus::Busy: return;
  }
}

void ReelGamePage::onControlWhenReady(int index) {
  switch (index) {
    case control::selectGame: return holder.initGameSelector();
    case control::info: return infoPages.initNextInfoPage();
    case control::lines: return bets.setNextLine();
    case control::bet: return bets.setNextBet();
    case control::start: return startScrolling();
    case control::maxBet: return bets.setMaxBet();
    case control::autoPlay: return autoPlay.startAutoPlay();
    default: return;
  }
}

void ReelGamePage::onSpinTouch(const platform::Touch& touch) {
  using enum platform::Touch::Phase;
  if (touch.phase == Press) startTouchY = touch.position.y;
  if (touch.phase != Release && touch.phase != Leave) return;
  // Only downward travel counts, as y grows downwards: from 100 to 151 is a swipe, from 100 to 150
  // is not.
  const bool isSwipe = startTouchY && touch.position.y - *startTouchY > swipeDistance;
  // Forgetting the start keeps a Leave followed by a Release from counting one press twice.
  startTouchY.reset();
  if (isSwipe && cabinet.gameStatus() == GameStatus::Ready) cabinet.input.ctrlInput(control::start);
}

void ReelGamePage::startScrolling() {
  if (!beginSpin()) return;
  cabinet.setGameStatus(GameStatus::Busy);
  cabinet.block(cabinet.named("Scrolling"));
  lineDisplay.initBetLines(false);
  // Must come before stopReels, since the reels read their final symbols from the game's screen
  // while they stop.
  game.getScrollingGameResult(cabinet.terminal);
  stopReels();
}

bool ReelGamePage::beginSpin() {
  // Comes first so that a refused spin takes no credits and starts no sound.
  if (!cabinet.canAffordStake()) return false;
  game.feedReserve(cabinet.terminal);
  cabinet.terminal.addGameCredits(-game.stake());
  holder.showCredits();
  console.showText("");
  console.clearWin();
  SoundManager::loopAlone("SoundReeling");
  return true;
}

void ReelGamePage::stopReels() {
  reels.stop(stopScrollingSounds(), [this] { stopScrolling(); });
}

void ReelGamePage::stopScrolling() {
  cabinet.unblock(cabinet.named("Scrolling"));
  WinShow::Actions actions = winActions();
  // Noted here because the list is moved into the show below, while the callback still needs the
  // answer.
  const bool hasActions = !actions.empty();
  if (!keepsSoundsAtStop(hasActions)) SoundManager::removeAllSounds();
  markWinningCells(actions);
  winShow.start(std::move(actions), [this, hasActions] { afterWinShow(hasActions); });
}

void ReelGamePage::markWinningCells(const WinShow::Actions& actions) {
  CellSet marked;
  // Going from the last action to the first and leaving out marked cells lets each cell play once:
  // one shared by actions 0 and 2 plays the label of action 2.
  for (const WinAction& action : actions | std::views::reverse) {
    forEachCell(action.cells & ~marked, [&](int cell) { playWinLabel(cell, action.label); });
    marked |= action.cells;
  }
}

void ReelGamePage::playWinLabel(int cell, const std::string& label) {
  reels.lookAt(cell).gotoAndPlay(label);
}

void ReelGamePage::afterWinShow(bool /*hadActions*/) {
  if (game.paid() > 0) return offerWin();
  console.clearWin();
  console.showIdleMessage();
  finishGame();
}

void ReelGamePage::offerWin() {
  console.showMessage(MessageTakeOrGamble);
  console.message().text("multi_txt").setNumber(GambleRound::mostSteps);
  if (cabinet.autoPlay) return takeWin();
  SoundManager::loopAlone("SoundWait");
  cabinet.setGameStatus(GameStatus::WinWait);
}

void ReelGamePage::takeWin() {
  cabinet.setGameStatus(GameStatus::Busy);
  const Money win = game.paid();
  game.drawWinFrom(cabinet.terminal);
  // The whole win is credited at once, and the count-up below changes only the display. With 500
  // credits and a win of 30, the balance reads 510 and the win 20 when 10 have been counted.
  cabinet.terminal.addGameCredits(win);

  console.showText("");
  const auto show = [this, win](Money counted) {
    console.showBalance(cabinet.terminal.gameCredits() - win + counted);
    console.showWin(win - counted);
  };
  countUpBalance(holder, cabinet.named("TakeWin"), win, show, [this, win] {
    console.showMessage(game.gamble > 0 ? MessageAfterGamble : MessageReady);
    console.showPaid(win);
    finishGame();
  });
}

void ReelGamePage::finishGame() {
  // Ready is set here only if no autoplay spin follows. Autoplay that can no longer pay the stake
  // is ended first, so the page does not turn idle with it still on.
  if (cabinet.autoPlay && cabinet.canAffordStake()) return startScrolling();
  if (cabinet.autoPlay) autoPlay.endAutoPlay();
  cabinet.setGameStatus(GameStatus::Ready);
}

}  // namespace casino

/*
 * Fits free spins into the reel cycle. After each win show `afterWinShow` picks the next step: an
 * award leads through `showBonusWin` and `waitBonus` to a press and `startBonus`, a due spin
 * starts from a timer, and a finished series passes through `endBonus` and `hideBonus` to the
 * offer of its total. The counters in the game state steer this, and a named block holds input
 * back while a message plays.
 */
#include "games/reel/FreeGamesPage.h"

#include "support/SoundManager.h"

namespace casino {
namespace {

constexpr Millis pauseAfterWinShow = 300;
constexpr Millis pauseAfterNoWin = 200;

}  // namespace

void FreeGamesPage::onControl(int index) {
  if (cabinet.gameStatus() == GameStatus::BonusWait) return startBonus();
  ReelGamePage::onControl(index);
}

bool FreeGamesPage::beginSpin() {
  // An interval repeats, so it has to be removed once its spin begins.
  cabinet.timers.removeInterval("StartScrolling");
  if (!game.isFreeSpinDue()) return ReelGamePage::beginSpin();
  // Counted before the text is built, so the first spin of a series reads 1 OF 15.
  ++game.freeGame;
  console.showText(std::to_string(game.freeGame) + " OF " + std::to_string(game.freeGames) +
                   " FREE GAMES");
  beginFreeSpin();
  return true;
}

void FreeGamesPage::beginFreeSpin() {
  if (bonus.music) {
    SoundManager::removeSimpleSounds();
  } else {
    SoundManager::loopAlone("SoundReeling");
  }
}

void FreeGamesPage::afterWinShow(bool hadActions) {
  // An award has to be tested first: it has already raised `freeGames`, so the spins it added
  // would otherwise start without message or press.
  if (game.lastSpinAwarded) return showBonusWin();
  if (game.freeGames == 0) return ReelGamePage::afterWinShow(hadActions);
  if (!game.isFreeSpinDue()) return endBonus();
  cabinet.timers.addInterval("StartScrolling", hadActions ? pauseAfterWinShow : pauseAfterNoWin,
                             [this] { startScrolling(); });
}

void FreeGamesPage::showBonusWin() {
  const FreeGamesSetup::Fanfare& fanfare = isInFreeSpins() ? bonus.added : bonus.award;
  announceAward(fanfare);
  showAwardMessage();
  cabinet.timers.addTimeout(cabinet.named("WaitBonus"), fanfare.wait, [this] { waitBonus(); });
}

void FreeGamesPage::announceAward(const FreeGamesSetup::Fanfare& fanfare) {
  cabinet.block(cabinet.named("Bonus"));
  showFreeGamesPrompt();
  SoundManager::playAlone(fanfare.sound);
}

void FreeGamesPage::showFreeGamesPrompt() const {
  console.message().resetTo(MessageFreeGames);
}

void FreeGamesPage::waitBonus() {
  // Autoplay steps aside first, since `setGameStatus` publishes no controls while its flag is set.
  autoPlay.pause();
  cabinet.unblock(cabinet.named("Bonus"));
  console.message().clip("message_mc").gotoAndPlay("f1");
  cabinet.setGameStatus(GameStatus::BonusWait);
}

void FreeGamesPage::startBonus() {
  autoPlay.resume();
  if (bonus.music) SoundManager::initBackgroundSound(bonus.music);
  hideAwardMessage();
  startScrolling();
}

void FreeGamesPage::endBonus() {
  cabinet.block(cabinet.named("Bonus"));
  // Clears the counters but not `paid()`, which the end message still shows.
  game.endSeries();
  showEndMessage();
  SoundManager::playAlone(bonus.end.sound);
  cabinet.timers.addTimeout(cabinet.named("WaitBonus"), bonus.end.wait, [this] { hideBonus(); });
}

void FreeGamesPage::hideBonus() {
  cabinet.unblock(cabinet.named("Bonus"));
  hideEndMessage();
  offerWin();
}

void FreeGamesPage::showAwardMessage() {
  showOverlay(isInFreeSpins() ? AddedFrame : AwardFrame);
  banner().setVisible(true);
}

void FreeGamesPage::showEndMessage() {
  banner().setVisible(false);
  showOverlay(EndFrame).text("win_txt").setNumber(game.paid());
  console.showText("");
}

Clip& FreeGamesPage::showOverlay(OverlayFrame frame) const {
  Clip& message = overlay().clip("message_mc");
  message.resetTo(frame);
  overlay().setVisible(true);
  return message;
}

}  // namespace casino

/*
 * Switches the cabinet's autoplay flag, which decides whether `setGameStatus` may publish a
 * state's controls. A start waits out a delay before its first spin, and a pause holds the flag's
 * value until `resume`.
 */
#include "games/reel/AutoPlay.h"

#include <utility>

#include "support/SoundManager.h"

namespace casino {

void AutoPlay::startAutoPlay() {
  if (!cabinet.canAffordStake()) return;
  // Takes the controls away during the delay, while the autoplay flag is still false.
  cabinet.setGameStatus(GameStatus::Busy);
  cabinet.art.node("auto_mc").setVisible(true);
  cabinet.timers.addTimeout(cabinet.named("BeginAutoPlay"), beginDelay,
                            [this] { beginAutoPlay(); });
  SoundManager::initSimpleSound("SoundAutoStart");
}

void AutoPlay::beginAutoPlay() {
  cabinet.input.stopCtrlBlocking = true;
  cabinet.autoPlay = true;
  cabinet.input.setCtrlBtnsEnabled(control::duringAutoPlay);
  startScrolling();
}

void AutoPlay::endAutoPlay() {
  cabinet.input.stopCtrlBlocking = false;
  SoundManager::initSimpleSound("SoundAutoStop");
  cabinet.autoPlay = false;
  cabinet.art.node("auto_mc").setVisible(false);
  // Setting the same state again publishes its controls, withheld during autoplay; the flag has to
  // be false by now.
  cabinet.setGameStatus(cabinet.gameStatus());
}

void AutoPlay::pause() {
  tmpAutoPlay = std::exchange(cabinet.autoPlay, false);
}

void AutoPlay::resume() {
  cabinet.autoPlay = tmpAutoPlay;
  if (cabinet.autoPlay) cabinet.input.setCtrlBtnsEnabled(control::duringAutoPlay);
}

}  // namespace casino

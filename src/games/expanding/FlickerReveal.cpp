/*
 * Plays the reveal as a chain of steps: the background opens, flickers through random symbols,
 * settles on the chosen one, and its panel plays to the end. The choice and the finishing task are
 * stored at the start because they are needed only in the last steps.
 */
#include "games/expanding/FlickerReveal.h"

#include "page/Playback.h"
#include "support/SoundManager.h"

namespace casino {
namespace {

constexpr int bonusBackgroundShowFrameStart = 2;
constexpr int bonusBackgroundShowFrameEnd = 39;
// The symbols' pictures follow from this frame in order, so symbol 8 is at 48.
constexpr int bonusBackgroundShowFrameSymbol = 40;
constexpr Millis bonusSelectSymbolInterval = 200;
// Twenty flickers of 200 ms keep the choice back for 4 seconds.
constexpr int bonusSelectSymbolTotal = 20;

}  // namespace

FlickerReveal::FlickerReveal(Cabinet& owner)
    : timers(owner.timers),
      overlay(owner.art.clip("main_bonus_message_mc")),
      background(overlay.clip("background_mc")),
      message(overlay.clip("message_mc")),
      panel(owner.art.clip("bonus_frame_mc")) {}

void FlickerReveal::start(Millis delay, const Choice& choice, Task done) {
  chosen = choice;
  onDone = std::move(done);
  timers.addTimeout("ShowBonusMessageBox", delay, [this] { showBonusMessageBox(); });
}

void FlickerReveal::showBonusMessageBox() {
  SoundManager::playAlone("SoundVnBonusShow");
  overlay.setVisible(true);
  message.setVisible(false);
  background.gotoAndPlay(bonusBackgroundShowFrameStart);
  // Stopping one frame before the first symbol keeps the pictures from running on by themselves.
  stopOnFrame(background, bonusBackgroundShowFrameEnd,
              [this] { bonusSelectSymbol(bonusSelectSymbolTotal); });
}

void FlickerReveal::bonusSelectSymbol(int flickersLeft) {
  if (flickersLeft == 0) return showChosenSymbol();
  SoundManager::playAlone("SoundVnBonusSymbolChange");
  background.gotoAndStop(
      drawUntil([] { return bonusBackgroundShowFrameSymbol + expanding::getRandomBonusSymbol(); },
                [this](int frame) { return frame != background.currentFrame(); }));
  timers.addTimeout("VendrelBonusSelectSymbol", bonusSelectSymbolInterval,
                    [this, flickersLeft] { bonusSelectSymbol(flickersLeft - 1); });
}

void FlickerReveal::showChosenSymbol() {
  background.gotoAndStop(bonusBackgroundShowFrameSymbol + chosen.symbol);
  SoundManager::initSimpleSound("SoundVnBonusStart");
  panel.resetTo(1);
  panel.setVisible(true);
  panel.clip("frame_mc.bonus_sym_mc").gotoAndStop(1 + chosen.symbol);
  panel.text("frame_mc.frame_txt").setText(chosen.payments);
  // The chosen symbol stands for 5 * 200 = 1000 ms before the message returns.
  timers.addTimeout("VendrelBonusShowSymbol", 5 * bonusSelectSymbolInterval,
                    [this] { bonusShowSymbol(); });
}

void FlickerReveal::bonusShowSymbol() {
  message.resetTo(1);
  message.setVisible(true);
  background.gotoAndStop(1);
  SoundManager::initSimpleSound("SoundVnBonusStart");
  panel.play();
  // Here the panel's last frame ends the reveal, not a timer, so the length follows the clip.
  stopOnLastFrame(panel, onDone);
}

}  // namespace casino

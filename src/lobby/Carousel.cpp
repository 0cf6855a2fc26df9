/*
 * Moves an endless strip of game buttons by touch. onTouch follows a gesture from press to
 * release: one that stays near its start opens a game, any other drags the strip and ends in a
 * fling, which onFrame slows down and hands to snap. All movement changes one number,
 * gamesButtonsX, from which updateGamesButtons places the buttons.
 */
#include "lobby/Carousel.h"

#include <numeric>
#include <utility>

#include "platform/scene/Stage.h"

namespace casino {
namespace {

constexpr Millis frameTime = 1000 / platform::Stage::framesPerSecond;

// Gives 1 at the centre slot, falling evenly to 0.4 at a distance of 200 and beyond; 100 gives
// 0.7.
double opacityAt(double x) {
  constexpr double fadeDistance = 200;
  return 1 - 0.6 * std::min(std::abs(x), fadeDistance) / fadeDistance;
}

}  // namespace

Carousel::Carousel(PageHost& host, Clip& page)
    : holder(host),
      sliderArea(page.clip("slider_area_mc")),
      buttonsFrame(page.clip("buttons_frame_mc")) {
  for (const int id : PageHost::gamesIds) {
    Clip& button = buttonsFrame.addChild(holder.clips().make("SelectButton"));
    button.gotoAndStop(id);
    gameSelectButtons.push_back(&button);
    gamesButtonsWidth += button.width();
  }
  updateGamesButtons();
  sliderArea.onTouch([this](const platform::Touch& touch) { onTouch(touch); });
}

void Carousel::onTouch(const platform::Touch& touch) {
  using enum platform::Touch::Phase;
  // A press during a fling or snap is dropped whole: its later moves find no gesture, even once
  // the strip rests.
  if (correctingGamesButtonsX) return;
  const double x = touch.position.x;
  if (touch.phase == Press) gesture = Gesture{x, x, gamesButtonsX};
  if (!gesture) return;
  if (touch.phase == Move) drag(x);
  if (touch.phase == Release || touch.phase == Leave) endTouch(x);
}

void Carousel::drag(double x) {
  // Once passed, the limit stays passed, even if the finger returns. Smaller moves are not
  // recorded, so a press at 100 with moves to 130 and 160 gives a first step of 60.
  if (std::abs(x - gesture->startDragX) > clickDelta) gesture->touchOnly = false;
  if (gesture->touchOnly) return;
  auto& steps = gesture->motionVolume;
  std::shift_left(steps.begin(), steps.end(), 1);
  steps.back() = x - std::exchange(gesture->lastMotionX, x);
  gamesButtonsX = gesture->startPosition + x - gesture->startDragX;
  updateGamesButtons();
}

void Carousel::endTouch(double x) {
  const Gesture ended = *std::exchange(gesture, std::nullopt);
  if (ended.touchOnly) {
    openGameAt(x - buttonsFrame.x());
  } else {
    fling(ended);
  }
}

void Carousel::openGameAt(double x) {
  for (int i = 0; i < PageHost::gamesNum; ++i) {
    const Clip& button = *gameSelectButtons[i];
    if (std::abs(button.x()) <= correctionVolume && x >= 0 && x <= button.width()) {
      return holder.initGame(PageHost::gamesIds[i]);
    }
  }
}

void Carousel::fling(const Gesture& ended) {
  const auto& steps = ended.motionVolume;
  // Zero steps do not count towards the average: 0, 0, 20, 30, 40 gives 30.
  const auto moves = std::ssize(steps) - std::ranges::count(steps, 0.0);
  const double distance = std::accumulate(steps.begin(), steps.end(), 0.0);
  avarageMotionVolume = moves > 0 ? static_cast<int>(distance / static_cast<double>(moves)) : 0;
  correctingGamesButtonsX = true;
  // Frames are asked for only now, so that a still selector sleeps.
  sliderArea.onFrame([this] { onFrame(); });
}

void Carousel::onFrame() {
  if (avarageMotionVolume != 0) {
    // An average of 30 moves the strip by 60, 40, 33 and 31. Integer division has then brought it
    // to 0, and snap takes over.
    gamesButtonsX += avarageMotionVolume + std::copysign(correctionVolume, avarageMotionVolume);
    avarageMotionVolume /= 3;
  } else {
    snap();
  }
  updateGamesButtons(frameTime);
}

void Carousel::snap() {
  const Clip* nearest = std::ranges::min(gameSelectButtons, {},
                                         [](const Clip* button) { return std::abs(button->x()); });
  // An offset of 70 is closed by steps of 30, 30 and 10. The last one lands exactly, lets touches
  // in again and stops the frames.
  if (std::abs(nearest->x()) > correctionVolume) {
    gamesButtonsX -= std::copysign(correctionVolume, nearest->x());
    return;
  }
  gamesButtonsX -= nearest->x();
  correctingGamesButtonsX = false;
  sliderArea.onFrame(nullptr);
}

void Carousel::updateGamesButtons(Millis glideTime) {
  gamesButtonsX = std::fmod(gamesButtonsX, gamesButtonsWidth);
  const double areaLeft = -buttonsFrame.x();
  const double areaRight = areaLeft + sliderArea.width();
  double base = gamesButtonsX;
  for (Clip* button : gameSelectButtons) {
    // Shifted by whole strip widths towards the visible area: in a strip of 1000, a button that
    // has left on the left side comes back 1000 further right.
    double x = base;
    while (x + button->width() <= areaLeft) x += gamesButtonsWidth;
    while (x >= areaRight) x -= gamesButtonsWidth;
    // A move of more than half the strip is a change of ends. It must not glide, or the button
    // would cross the screen.
    const bool wraps = std::abs(x - button->x()) > gamesButtonsWidth / 2;
    button->glideTo({x, 0}, wraps ? 0 : glideTime);
    button->setVisible(x + button->width() > areaLeft);
    button->setAlpha(opacityAt(x));
    base += button->width();
  }
}

}  // namespace casino

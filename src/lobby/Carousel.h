#pragma once

#include <vector>

#include "page/PageHost.h"

namespace casino {

/// The endless strip of game buttons: it follows a drag, flings on, and snaps to a button.
class Carousel {
public:
  /// A tap on the button in the centre slot opens its game.
  Carousel(PageHost& host, Clip& page);
  Carousel(const Carousel&) = delete;
  Carousel& operator=(const Carousel&) = delete;

private:
  /// A touch that moves further is a drag.
  static constexpr double clickDelta = 50;

  /// The tolerance of the centre slot, the step of a snap, and the least step of a fling.
  static constexpr double correctionVolume = 30;

  struct Gesture {
    double startDragX;
    double lastMotionX;
    double startPosition;
    bool touchOnly = true;
    std::array<double, 5> motionVolume{};  ///< The last steps of the drag, oldest first.
  };

  void onTouch(const platform::Touch& touch);
  void drag(double x);
  void endTouch(double x);
  void openGameAt(double x);
  void fling(const Gesture& ended);
  void onFrame();
  void snap();
  void updateGamesButtons(Millis glideTime = 0);

  PageHost& holder;
  Clip& sliderArea;
  Clip& buttonsFrame;
  std::vector<Clip*> gameSelectButtons;
  double gamesButtonsWidth = 0;
  double gamesButtonsX = 0;

  std::optional<Gesture> gesture;
  int avarageMotionVolume = 0;
  bool correctingGamesButtonsX = false;
};

}  // namespace casino

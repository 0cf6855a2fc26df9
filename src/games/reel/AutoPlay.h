#pragma once

#include "games/reel/Cabinet.h"

namespace casino {

/// Turns autoplay on and off. While it runs, the start button alone is live, through every block.
class AutoPlay {
public:
  AutoPlay(Cabinet& owner, Task startSpin) : cabinet(owner), startScrolling(std::move(startSpin)) {}

  void startAutoPlay();
  void endAutoPlay();

  /// Sets autoplay aside while free games wait for a press; its mark stays on.
  void pause();
  void resume();

private:
  static constexpr Millis beginDelay = 1000;

  void beginAutoPlay();

  Cabinet& cabinet;
  Task startScrolling;
  bool tmpAutoPlay = false;
};

}  // namespace casino

#pragma once

#include "platform/scene/Clip.h"
#include "support/IntervalsHolder.h"

namespace casino {

/// Slides a panel from a place to the origin of its layer, on a named interval.
inline void slideIn(IntervalsHolder& timers, const std::string& name, Clip& panel,
                    platform::Point from, Task arrived) {
  constexpr int steps = 12;
  constexpr Millis stepTime = 20;
  panel.setPosition(from);
  timers.addInterval(name, stepTime, [=, &timers, &panel, left = steps]() mutable {
    if (left-- > 0) {
      panel.glideTo({std::round(from.x * left / steps), std::round(from.y * left / steps)},
                    stepTime);
      return;
    }
    timers.removeInterval(name);
    arrived();
  });
}

}  // namespace casino

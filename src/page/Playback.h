#pragma once

#include "platform/scene/Clip.h"
#include "support/Basics.h"

namespace casino {

/// Once the playing clip stands on the frame, stops it there and calls `then`. If given,
/// `meanwhile` is called on every frame up to and including that one.
inline void stopOnFrame(Clip& clip, int frame, Task then, Task meanwhile = doNothing) {
  clip.onFrame([=, &clip] {
    meanwhile();
    if (clip.currentFrame() != frame) return;
    clip.onFrame(nullptr);
    clip.stop();
    then();
  });
}

inline void stopOnLastFrame(Clip& clip, Task then, Task meanwhile = doNothing) {
  stopOnFrame(clip, clip.totalFrames(), std::move(then), std::move(meanwhile));
}

/// Shows the clip and plays it from its start.
inline void replay(Clip& clip) {
  clip.resetTo(1);
  clip.setVisible(true);
  clip.play();
}

}  // namespace casino

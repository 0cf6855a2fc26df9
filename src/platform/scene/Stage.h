#pragma once

#include "platform/scene/Clip.h"
#include "platform/scene/TouchRouter.h"

namespace platform {

/// The root of the scene, one unit to a pixel of the screen. It runs the frames while anything
/// plays or listens, and knows when the picture has to be drawn again.
class Stage final : public Clip {
public:
  static constexpr int framesPerSecond = 30;

  explicit Stage(EventLoop& eventLoop) : loop(eventLoop) {}

  Millis now() const { return loop.now(); }
  TouchRouter& finger() { return touchRouter; }

  void requestFrame();

  void redrawUntil(Millis time);
  bool needsRedraw() const { return redrawDeadline.has_value(); }
  void draw(Painter& painter, const Transform& toPixels);

  /// Says that the scene has a new cast: its pictures should be loaded and all others released.
  void changeCast() { ++castNumber; }
  int cast() const { return castNumber; }

private:
  Stage* stage() const override { return self; }
  void runFrame();

  EventLoop& loop;
  Stage* self = this;
  TouchRouter touchRouter{*this};
  Timer frameTimer;
  bool frameRequested = false;
  std::optional<Millis> redrawDeadline = 0;
  int castNumber = 0;
};

}  // namespace platform

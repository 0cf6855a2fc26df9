#pragma once

#include <string>

#include "platform/loop/EventLoop.h"
#include "platform/scene/ClipDefinition.h"

namespace platform {

/// All that a node inherits from its parents when it is drawn.
struct PaintState {
  Millis time = 0;
  Transform transform;    ///< From the node's units to pixels.
  Point restScale{1, 1};  ///< Pixels a unit with animation left out: the scale to prepare art for.
  double alpha = 1;
  Color tint;
  bool additive = false;
};

/// What the scene needs of a drawing back end. Every box stands at the origin of the state.
class Painter {
public:
  virtual ~Painter() = default;

  virtual void drawPicture(const std::string& name, Size box, const PaintState& state) = 0;
  virtual void drawText(const TextContent& text, Size box, const PaintState& state) = 0;
  virtual void fill(Color color, Size box, const PaintState& state) = 0;
  virtual void pushMask(Size box, const PaintState& state) = 0;
  virtual void popMask() = 0;
};

}  // namespace platform

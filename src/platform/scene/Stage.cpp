#include "platform/scene/Stage.h"

namespace platform {

void Stage::requestFrame() {
  if (frameRequested) return;
  frameRequested = true;
  // Frames lie on a fixed grid, however long the stage has slept.
  const Millis nextFrame = now() * framesPerSecond / 1000 + 1;
  const Millis due = (nextFrame * 1000 + framesPerSecond - 1) / framesPerSecond;
  frameTimer = loop.after(due - now(), [this] { runFrame(); });
}

void Stage::runFrame() {
  frameRequested = false;
  std::vector<std::weak_ptr<Node>> listening;
  if (advance(listening)) requestFrame();
  for (const auto& candidate : listening) {
    // An earlier listener may have removed this clip or its listener.
    const auto clip = std::static_pointer_cast<Clip>(candidate.lock());
    if (!clip || !clip->stage()) continue;
    if (const Task listener = clip->frameListener) listener();
  }
}

void Stage::redrawUntil(Millis time) {
  redrawDeadline = std::max(redrawDeadline.value_or(time), time);
}

void Stage::draw(Painter& painter, const Transform& toPixels) {
  PaintState state;
  state.time = now();
  state.transform = toPixels;
  state.restScale = {toPixels.a, toPixels.d};
  paint(painter, state);
  if (redrawDeadline <= now()) redrawDeadline.reset();
}

}  // namespace platform

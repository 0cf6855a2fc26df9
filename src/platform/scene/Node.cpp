/*
 * Places nodes in their parents, paints them and finds the one under a point. One transform, built
 * from position, fit and pose, serves all three, but only painting adds the glide offset and the
 * press scale. Touches and reported boxes therefore follow the place where a node will come to
 * rest. Changes ask the stage for a redraw only while the node is on screen.
 */
#include "platform/scene/Node.h"

#include "platform/scene/Stage.h"

namespace platform {
namespace {

Color grey(double light) {
  const auto level = static_cast<std::uint8_t>(255 * std::clamp(light, 0.0, 1.0));
  return {level, level, level};
}

}  // namespace

void Node::setPosition(Point position) {
  if (position == place) return;
  place = position;
  glide = {};
  invalidate();
}

void Node::glideTo(Point position, Millis duration) {
  // Taken before the position changes. Going from x = 10 to 50 gives an offset of -40, which
  // shrinks to 0 as the glide runs.
  const Point startOffset = place - position;
  // This also clears an earlier glide, so the new one has to be set afterwards.
  setPosition(position);
  if (!isOnScreen()) return;
  glide = {startOffset, stage()->now(), duration};
  stage()->redrawUntil(glide.start + duration);
}

void Node::setBox(Rect box) {
  place = {box.x, box.y};
  // A natural side of zero cannot be scaled to the box, so its factor stays 1 instead of dividing
  // by zero.
  fit = {natural.width > 0 ? box.width / natural.width : 1,
         natural.height > 0 ? box.height / natural.height : 1};
  invalidate();
}

void Node::setVisible(bool shown) {
  if (shown == visible) return;
  visible = shown;
  // The parent is asked because a node that has just been hidden is no longer on screen, and its
  // own request would be dropped.
  if (parentClip) parentClip->invalidate();
}

void Node::setAlpha(double alpha) {
  if (alpha == opacity) return;
  opacity = alpha;
  invalidate();
}

bool Node::isOnScreen() const {
  return visible && (parentClip ? parentClip->isOnScreen() : stage() != nullptr);
}

Transform Node::toStage() const {
  return parentClip ? parentClip->toStage() * toParent() : toParent();
}

std::optional<Rect> Node::drawnBox() const {
  if (!isOnScreen()) return std::nullopt;
  std::optional<Rect> box = drawnBox(parentClip ? parentClip->toStage() : Transform{});
  // Each ancestor can still hide the box: a transparent one removes it, and a masking one cuts it
  // to its own bounds.
  for (const Clip* above = parentClip; above && box; above = above->parentClip) {
    if (above->isTransparent()) return std::nullopt;
    if (above->definition().mask) box = overlap(*box, above->toStage().bounds(above->natural));
  }
  return box;
}

std::optional<Rect> Node::drawnBox(const Transform& parentToStage) const {
  if (!visible || isTransparent()) return std::nullopt;
  return contentBox(parentToStage * toParent());
}

void Node::onClick(Task listener) {
  handCursor = true;
  onTouch([listener = std::move(listener)](const Touch& touch) {
    if (touch.phase == Touch::Phase::Click) listener();
  });
}

Node* Node::hitTest(Point inParent) {
  if (!visible) return nullptr;
  const Transform transform = toParent();
  // A node scaled to nothing has no inverse transform and cannot be hit.
  if (transform.determinant() == 0) return nullptr;
  const Point local = transform.inverse().apply(inParent);
  if (Node* inner = hitContent(local)) return inner;
  const bool takesTouch = touchListener || appearance.blocksTouch;
  return takesTouch && Rect{0, 0, natural.width, natural.height}.contains(local) ? this : nullptr;
}

void Node::paint(Painter& painter, const PaintState& parentState) const {
  PaintState state = parentState;
  // A pose's alpha can overshoot 1 while easing, so it is capped before it multiplies the
  // inherited alpha.
  state.alpha *= opacity * std::min(pose.alpha, 1.0);
  if (!visible || state.alpha <= 0) return;
  state.transform =
      state.transform * toParent(glideOffset(state.time), pressed ? appearance.pressScale : 1);
  // Only the fit counts here, so a pulsing pose does not change the scale that art is prepared
  // for.
  state.restScale = {state.restScale.x * fit.x, state.restScale.y * fit.y};
  state.tint = state.tint * appearance.tint * grey(pose.light);
  state.additive |= appearance.additive;
  paintContent(painter, state);
}

Stage* Node::stage() const {
  const Node* above = parentClip;
  return above ? above->stage() : nullptr;
}

void Node::invalidate() const {
  if (isOnScreen()) stage()->redrawUntil(stage()->now());
}

Transform Node::toParent(Point offset, double extraScale) const {
  const Point pivot{appearance.pivot.x * width(), appearance.pivot.y * height()};
  const double scale = pose.scale * extraScale;
  // The rightmost step applies first: fit to the box, move the pivot to the origin, scale, rotate,
  // then move to the final place. Scaling and turning thus leave the pivot fixed.
  return Transform::translation(place + offset + Point{pose.dx, pose.dy} + pivot) *
         Transform::rotation(pose.rotation) *
         Transform::scaling(scale * pose.scaleX, scale * pose.scaleY) *
         Transform::translation(pivot * -1) * Transform::scaling(fit.x, fit.y);
}

Point Node::glideOffset(Millis time) const {
  const Millis left = glide.start + glide.duration - time;
  if (left <= 0) return {};
  // With 50 of 200 ms left, a quarter of the start offset remains.
  return glide.startOffset * (static_cast<double>(left) / static_cast<double>(glide.duration));
}

}  // namespace platform

/*
 * Follows one touch from press to release, telling nodes what happens and keeping their pressed
 * look in step. It holds the pressed node and the node under the finger weakly, so listeners may
 * remove either in the middle of a touch.
 */
#include "platform/scene/TouchRouter.h"

namespace platform {

void TouchRouter::press(Point point) {
  if (isDown) return;
  isDown = true;
  const auto node = nodeAt(point);
  pressedNode = nodeUnderFinger = node;
  showPressed(node, true);
  tell(node, Touch::Phase::Press, point);
}

void TouchRouter::move(Point point) {
  if (!isDown) return;
  const auto node = nodeAt(point);
  moveOnto(node, point);
  tell(node, Touch::Phase::Move, point);
}

void TouchRouter::release(Point point) {
  if (!isDown) return;
  isDown = false;
  const auto node = nodeAt(point);
  // Must come first, so that a node the finger has left hears of it before the release goes
  // elsewhere.
  moveOnto(node, point);
  showPressed(node, false);
  tell(node, Touch::Phase::Release, point);
  if (node == pressedNode.lock()) tell(node, Touch::Phase::Click, point);
}

std::shared_ptr<Node> TouchRouter::nodeAt(Point point) const {
  Node* node = root.hitTest(point);
  return node ? node->shared_from_this() : nullptr;
}

void TouchRouter::moveOnto(const std::shared_ptr<Node>& node, Point point) {
  const auto left = nodeUnderFinger.lock();
  if (left == node) return;
  nodeUnderFinger = node;
  showPressed(left, false);
  // The pressed look returns if the finger slides back onto the node that took the press.
  showPressed(node, node == pressedNode.lock());
  tell(left, Touch::Phase::Leave, point);
}

void TouchRouter::tell(const std::shared_ptr<Node>& node, Touch::Phase phase, Point point) {
  // An earlier event of the same touch may have taken the node off the stage.
  if (!node || !node->touchListener || !node->stage()) return;
  // A copy keeps the listener alive even if it replaces itself while running.
  const auto listener = node->touchListener;
  listener({phase, node->toStage().inverse().apply(point)});
}

void TouchRouter::showPressed(const std::shared_ptr<Node>& node, bool pressed) {
  if (!node) return;
  node->pressed = pressed;
  if (node->appearance.pressScale != 1) node->invalidate();
}

}  // namespace platform

#pragma once

#include <memory>

#include "platform/scene/Node.h"

namespace platform {

/// Turns the movements of one finger into touch events of the nodes under it.
class TouchRouter {
public:
  explicit TouchRouter(Node& sceneRoot) : root(sceneRoot) {}

  void press(Point point);
  void move(Point point);
  void release(Point point);

private:
  std::shared_ptr<Node> nodeAt(Point point) const;
  void moveOnto(const std::shared_ptr<Node>& node, Point point);
  static void tell(const std::shared_ptr<Node>& node, Touch::Phase phase, Point point);
  static void showPressed(const std::shared_ptr<Node>& node, bool pressed);

  Node& root;
  bool isDown = false;
  std::weak_ptr<Node> pressedNode;
  std::weak_ptr<Node> nodeUnderFinger;
};

}  // namespace platform

#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/scene/Painter.h"

namespace platform {

class Clip;
class Stage;

struct Touch {
  enum class Phase {
    Press,
    Move,
    Release,
    Click,  ///< Follows a release on the node that took the press.
    Leave,  ///< The finger has moved off the node.
  };

  Phase phase;
  Point position;  ///< In the units of the node that is told.
};

/// Anything in the scene: a box of a natural size, placed and scaled in its parent clip.
class Node : public std::enable_shared_from_this<Node> {
public:
  explicit Node(Size naturalSize) : natural(naturalSize) {}
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node() = default;

  const std::string& name() const { return nodeName; }
  Clip* parent() const { return parentClip; }

  Point position() const { return place; }
  double x() const { return place.x; }
  double y() const { return place.y; }
  void setPosition(Point position);
  void setX(double x) { setPosition({x, place.y}); }

  /// Moves the node at once, but has it drawn on its way there for the given time.
  void glideTo(Point position, Millis duration);

  Size naturalSize() const { return natural; }
  double width() const { return natural.width * fit.x; }
  double height() const { return natural.height * fit.y; }
  void setBox(Rect box);

  bool isVisible() const { return visible; }
  void setVisible(bool shown);
  double alpha() const { return opacity; }
  void setAlpha(double alpha);

  /// Whether the node is on a stage and visible, its parents included.
  bool isOnScreen() const;
  Transform toStage() const;

  /// Where a player would point at the node: the box on the stage of all that it draws, its
  /// children included. Nothing if it draws nothing.
  std::optional<Rect> drawnBox() const;

  /// A node takes touches on its box once it has a listener; others let them through.
  void onTouch(std::function<void(const Touch&)> listener) { touchListener = std::move(listener); }
  void onClick(Task listener);
  bool hasHandCursor() const { return handCursor; }
  void setHandCursor(bool shown) { handCursor = shown; }

  /// The topmost node that takes a touch at this point of the parent.
  Node* hitTest(Point inParent);
  void paint(Painter& painter, const PaintState& parentState) const;

protected:
  virtual void paintContent(Painter& painter, const PaintState& state) const = 0;
  virtual Node* hitContent(Point /*local*/) { return nullptr; }
  /// The box on the stage of what the node draws, given its own transform to the stage.
  virtual std::optional<Rect> contentBox(const Transform& toStage) const {
    return toStage.bounds(natural);
  }
  virtual Stage* stage() const;

  /// Asks for a redraw if the node can be seen.
  void invalidate() const;

private:
  friend class Clip;
  friend class TouchRouter;

  struct Glide {
    Point startOffset;
    Millis start = 0;
    Millis duration = 0;
  };

  Transform toParent(Point offset = {}, double extraScale = 1) const;
  bool isTransparent() const { return opacity * pose.alpha <= 0; }
  /// Nothing if the node is hidden or wholly transparent.
  std::optional<Rect> drawnBox(const Transform& parentToStage) const;
  Point glideOffset(Millis time) const;

  std::string nodeName;
  Clip* parentClip = nullptr;
  Size natural;
  Point place;
  Point fit{1, 1};
  bool visible = true;
  double opacity = 1;
  Pose pose;
  Appearance appearance;
  Glide glide;

  std::function<void(const Touch&)> touchListener;
  bool pressed = false;
  bool handCursor = false;
};

}  // namespace platform

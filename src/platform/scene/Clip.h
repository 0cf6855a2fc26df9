#pragma once

#include <ranges>
#include <string_view>
#include <vector>

#include "platform/scene/Leaves.h"

namespace platform {

/// An instance of a clip: a playhead, the children of its current frame, and above those the
/// children that code has added. A timeline child lives only while it is on the current frame.
class Clip : public Node {
public:
  /// An empty layer.
  Clip();
  explicit Clip(std::shared_ptr<const ClipDefinition> definition, int startFrame = 1);
  ~Clip() override;

  const ClipDefinition& definition() const { return *shared; }

  int currentFrame() const { return frame; }
  int totalFrames() const { return shared->frames; }
  bool isPlaying() const { return playing; }
  void play();
  void stop() { playing = false; }

  /// The target is a frame number or a label.
  void gotoAndStop(const auto& target) {
    stop();
    showFrame(shared->frameOf(target));
  }
  void gotoAndPlay(const auto& target) {
    showFrame(shared->frameOf(target));
    play();
  }

  /// Like gotoAndStop, but the children start afresh even if the clip already shows that frame.
  void resetTo(int frameNumber);

  /// Calls the listener after every frame of the stage, until it is replaced. Null removes it.
  void onFrame(Task listener);

  /// Looks a name, or a dotted path of names, up breadth first. Null if there is none.
  Node* find(std::string_view path) const;

  /// These throw if there is no such child of the right kind.
  Node& node(std::string_view path) const;
  Clip& clip(std::string_view path) const;
  TextField& text(std::string_view path) const;
  Clip& firstChild() const;

  /// The children present, bottom to top.
  auto children() const {
    return nodes | std::views::filter([](const auto& child) { return child != nullptr; });
  }

  /// Puts the clip on top; one that is a child already is raised.
  Clip& addChild(std::shared_ptr<Clip> child);
  void removeChild(const Node& child);
  void raise();

private:
  friend class Stage;

  void paintContent(Painter& painter, const PaintState& state) const override;
  Node* hitContent(Point local) override;
  std::optional<Rect> contentBox(const Transform& toStage) const override;

  void showFrame(int frameNumber);
  void syncChildren();
  std::shared_ptr<Node> makeChild(const Placement& placement);
  Node* findByName(std::string_view childName) const;
  void wakeStage() const;

  /// Moves every playhead of this subtree on by a frame and gathers the clips that have listeners.
  /// Returns whether another frame is needed.
  bool advance(std::vector<std::weak_ptr<Node>>& listening);

  std::shared_ptr<const ClipDefinition> shared;
  int frame;
  bool playing;
  Task frameListener;

  /// One place for each child of the definition, empty while it is absent; then the added ones.
  std::vector<std::shared_ptr<Node>> nodes;
};

}  // namespace platform

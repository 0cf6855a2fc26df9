/*
 * Keeps a tree of nodes in step with each clip's playhead. A change of frame ends in syncChildren,
 * which makes, poses or drops the timeline children that the shared definition lists, and advance
 * moves the playheads on recursively. The node list holds one slot per placement and then the
 * children added by code, so painting runs through it forwards and hit testing backwards. Changes
 * that may call for another frame go on to wakeStage, which does nothing for a clip without a
 * stage.
 */
#include "platform/scene/Clip.h"

#include <stdexcept>
#include <utility>

#include "platform/scene/Stage.h"

namespace platform {
namespace {

// Visitor for a placement's content; std::visit needs the same return type from each overload,
// hence Made. A clip takes its size from its definition, so the size here goes unused for it.
struct NodeMaker {
  Size size;

  using Made = std::shared_ptr<Node>;
  Made operator()(const PictureContent& it) { return std::make_shared<Picture>(size, it.name); }
  Made operator()(const FillContent& it) { return std::make_shared<Fill>(size, it.color); }
  Made operator()(const TextContent& it) { return std::make_shared<TextField>(size, it); }
  Made operator()(const ClipContent& it) {
    return std::make_shared<Clip>(it.definition, it.startFrame);
  }
};

// A dynamic_cast of null gives null, so a missing child and one of the wrong kind end in the same
// error, such as "clip menu has no text field title on frame 3".
template <typename Kind>
Kind& require(Node* found, const Clip& owner, std::string_view what, std::string_view path) {
  if (auto* child = dynamic_cast<Kind*>(found)) return *child;
  throw std::runtime_error("clip " + owner.definition().name + " has no " + std::string(what) +
                           " " + std::string(path) + " on frame " +
                           std::to_string(owner.currentFrame()));
}

}  // namespace

Clip::Clip() : Clip(std::make_shared<ClipDefinition>()) {}

// The base reads the size before the definition is moved from; the later members read it through
// shared, which must therefore be declared before them.
Clip::Clip(std::shared_ptr<const ClipDefinition> definition, int startFrame)
    : Node(definition->size),
      shared(std::move(definition)),
      frame(startFrame),
      playing(shared->plays),
      nodes(shared->children.size()) {
  syncChildren();
}

Clip::~Clip() {
  // A child may outlive its parent for a moment, in the hands of whoever delivers its event.
  for (const auto& child : children()) child->parentClip = nullptr;
}

void Clip::play() {
  playing = true;
  wakeStage();
}

// Emptying the timeline slots first makes syncChildren build new nodes. Children added by code
// stay.
void Clip::resetTo(int frameNumber) {
  stop();
  frame = shared->frameOf(frameNumber);
  for (auto& child : nodes | std::views::take(shared->children.size())) {
    if (child) std::exchange(child, nullptr)->parentClip = nullptr;
  }
  syncChildren();
}

void Clip::onFrame(Task listener) {
  frameListener = std::move(listener);
  wakeStage();
}

// For "a.b", takes the first match for a below this clip and looks for b below that match alone,
// without going back to try another a.
Node* Clip::find(std::string_view path) const {
  const auto dot = path.find('.');
  Node* first = findByName(path.substr(0, dot));
  if (dot == std::string_view::npos) return first;
  const auto* inner = dynamic_cast<const Clip*>(first);
  return inner ? inner->find(path.substr(dot + 1)) : nullptr;
}

Node* Clip::findByName(std::string_view childName) const {
  if (childName.empty()) return nullptr;
  std::vector<const Clip*> queue{this};
  for (std::size_t next = 0; next < queue.size(); ++next) {
    for (const auto& child : queue[next]->children()) {
      if (child->name() == childName) return child.get();
      if (const auto* inner = dynamic_cast<const Clip*>(child.get())) queue.push_back(inner);
    }
  }
  return nullptr;
}

Node& Clip::node(std::string_view path) const {
  return require<Node>(find(path), *this, "child", path);
}

Clip& Clip::clip(std::string_view path) const {
  return require<Clip>(find(path), *this, "clip", path);
}

TextField& Clip::text(std::string_view path) const {
  return require<TextField>(find(path), *this, "text field", path);
}

Clip& Clip::firstChild() const {
  auto present = children();
  return require<Clip>(present.empty() ? nullptr : present.front().get(), *this, "clip", "child 0");
}

// A clip that is already a child here is removed and appended again, which raises it. The pointer
// passed by value keeps it alive in between.
Clip& Clip::addChild(std::shared_ptr<Clip> child) {
  if (child->parentClip) child->parentClip->removeChild(*child);
  child->parentClip = this;
  nodes.push_back(child);
  invalidate();
  wakeStage();
  return *child;
}

// Searches only behind the timeline slots, which must stay aligned with the definition's children,
// so a timeline child throws. Erasing may release the last owner: don't use the child afterwards.
void Clip::removeChild(const Node& child) {
  const auto added = nodes.begin() + std::ssize(shared->children);
  const auto place =
      std::find_if(added, nodes.end(), [&](const auto& other) { return other.get() == &child; });
  if (place == nodes.end()) throw std::logic_error("not an added child of " + shared->name);
  (*place)->parentClip = nullptr;
  nodes.erase(place);
  invalidate();
}

void Clip::raise() {
  parentClip->addChild(std::static_pointer_cast<Clip>(shared_from_this()));
}

void Clip::paintContent(Painter& painter, const PaintState& state) const {
  if (shared->mask) painter.pushMask(naturalSize(), state);
  for (const auto& child : children()) child->paint(painter, state);
  if (shared->mask) painter.popMask();
}

Node* Clip::hitContent(Point local) {
  const Size size = naturalSize();
  if (shared->mask && !Rect{0, 0, size.width, size.height}.contains(local)) return nullptr;
  for (const auto& child : children() | std::views::reverse) {
    if (Node* hit = child->hitTest(local)) return hit;
  }
  return nullptr;
}

std::optional<Rect> Clip::contentBox(const Transform& toStage) const {
  std::optional<Rect> box;
  for (const auto& child : children()) {
    const std::optional<Rect> drawn = child->drawnBox(toStage);
    if (drawn) box = box ? *box | *drawn : *drawn;
  }
  if (box && shared->mask) box = overlap(*box, toStage.bounds(naturalSize()));
  return box;
}

void Clip::showFrame(int frameNumber) {
  if (frameNumber == frame) return;
  frame = frameNumber;
  syncChildren();
}

// Slot i belongs to placement i. A child that stays present keeps its node, but its pose is
// overwritten; one that leaves is let go and comes back as a new node. With a presence of 2 to 4,
// frames 2, 3 and 4 share one node and frame 5 empties the slot.
void Clip::syncChildren() {
  for (std::size_t i = 0; i < shared->children.size(); ++i) {
    const Placement& placement = shared->children[i];
    if (placement.isPresentOn(frame)) {
      if (!nodes[i]) nodes[i] = makeChild(placement);
      nodes[i]->pose = placement.poseOn(frame);
    } else if (nodes[i]) {
      std::exchange(nodes[i], nullptr)->parentClip = nullptr;
    }
  }
  invalidate();
  wakeStage();
}

std::shared_ptr<Node> Clip::makeChild(const Placement& placement) {
  const Rect box = placement.box;
  auto child = std::visit(NodeMaker{{box.width, box.height}}, placement.content);
  child->setBox(box);
  child->nodeName = placement.name;
  child->visible = placement.visible;
  child->appearance = placement.appearance;
  child->parentClip = this;
  return child;
}

void Clip::wakeStage() const {
  if (Stage* root = stage()) root->requestFrame();
}

bool Clip::advance(std::vector<std::weak_ptr<Node>>& listening) {
  // Children go first, so that one which appears on this frame is seen on its own first frame.
  bool active = false;
  for (const auto& child : children()) {
    if (auto* inner = dynamic_cast<Clip*>(child.get())) active |= inner->advance(listening);
  }
  // Stops are checked after the move, so play gets a clip off a stop frame. With ten frames, no
  // jumps and a stop on 5, a playhead on 4 shows 5 and halts; after play it goes on to 6.
  if (playing) {
    showFrame(shared->frameAfter(frame));
    playing = totalFrames() > 1 && !shared->stops.contains(frame);
  }
  if (frameListener) listening.push_back(weak_from_this());
  return active || playing || frameListener;
}

}  // namespace platform

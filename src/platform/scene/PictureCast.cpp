/*
 * Gathers the pictures a clip needs, each with its size in pixels, by walking clip definitions
 * recursively and multiplying the scale on the way down. The result is a set, so a picture used
 * twice at the same size is listed once.
 */
#include "platform/scene/PictureCast.h"

namespace platform {
namespace {

// The scale inside a box: a clip 100 wide shown in a box of 50 halves it. A natural side of zero
// leaves it unchanged.
Point fitted(Point scale, Size box, Size natural) {
  return {natural.width > 0 ? scale.x * (box.width / natural.width) : scale.x,
          natural.height > 0 ? scale.y * (box.height / natural.height) : scale.y};
}

void collect(const ClipDefinition& clip, Point scale, std::set<PictureKey>& pictures) {
  for (const Placement& child : clip.children) {
    const Size box{child.box.width, child.box.height};
    if (const auto* picture = std::get_if<PictureContent>(&child.content)) {
      pictures.insert(PictureKey::of(picture->name, box, scale));
    } else if (const auto* inner = std::get_if<ClipContent>(&child.content)) {
      collect(*inner->definition, fitted(scale, box, inner->definition->size), pictures);
    }
  }
  // Used clips have no placement here, so they are taken at this clip's own scale.
  for (const auto& used : clip.uses) collect(*used, scale, pictures);
}

}  // namespace

PictureKey PictureKey::of(std::string name, Size box, Point scale) {
  // Rounds to the nearest pixel but never below one: 12.5 becomes 13 and 0.2 becomes 1.
  const auto pixels = [](double length) { return std::max(1, static_cast<int>(length + 0.5)); };
  return {std::move(name), pixels(box.width * scale.x), pixels(box.height * scale.y)};
}

std::set<PictureKey> picturesOf(const Clip& clip, Point scale) {
  const Point inner = fitted(scale, {clip.width(), clip.height()}, clip.naturalSize());
  std::set<PictureKey> pictures;
  collect(clip.definition(), inner, pictures);
  // A clip from a file has named its whole cast; only a bare layer has to be looked into.
  if (!clip.definition().children.empty()) return pictures;
  for (const auto& child : clip.children()) {
    if (const auto* added = dynamic_cast<const Clip*>(child.get())) {
      pictures.merge(picturesOf(*added, inner));
    }
  }
  return pictures;
}

}  // namespace platform

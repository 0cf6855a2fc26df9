#pragma once

#include <set>
#include <string>

#include "platform/scene/Clip.h"

namespace platform {

/// A picture at the size, in pixels, at which it is shown.
struct PictureKey {
  std::string name;
  int width;
  int height;

  static PictureKey of(std::string name, Size box, Point scale);
  auto operator<=>(const PictureKey&) const = default;
};

/// Every picture that the clip may come to show: on any frame, in any child, and in the clips that
/// it says it uses. The scale is in pixels for a unit of its parent.
std::set<PictureKey> picturesOf(const Clip& clip, Point scale);

}  // namespace platform

/*
 * Answers, for a given frame, which children are present and how they are posed, and resolves
 * labels, numbers and jumps to frames.
 */
#include "platform/scene/ClipDefinition.h"

#include <stdexcept>

namespace platform {

bool Placement::isPresentOn(int frame) const {
  return std::ranges::any_of(
      presence, [frame](FrameRange range) { return frame >= range.first && frame <= range.last; });
}

// Tracks override the fixed pose property by property.
Pose Placement::poseOn(int frame) const {
  Pose result = pose;
  for (const Track& track : tracks) result.*track.property = track.valueAt(frame);
  return result;
}

int ClipDefinition::frameOf(std::string_view label) const {
  const auto found = labels.find(label);
  if (found == labels.end()) {
    throw std::runtime_error("clip " + name + " has no label " + std::string(label));
  }
  return found->second;
}

int ClipDefinition::frameOf(int number) const {
  if (number < 0 || number > frames) {
    throw std::runtime_error("clip " + name + " has no frame " + std::to_string(number));
  }
  return std::max(number, 1);
}

// A jump wins over the usual step; otherwise the last frame wraps: with 10 frames, 10 % 10 + 1 is
// 1.
int ClipDefinition::frameAfter(int frame) const {
  if (const auto jump = jumps.find(frame); jump != jumps.end()) return jump->second;
  return frame % frames + 1;
}

}  // namespace platform

/*
 * Computes a track's value at a frame by easing between the keys around it; outside the keys, the
 * nearest one holds.
 */
#include "platform/scene/Pose.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

double eased(Ease ease, double t) {
  constexpr double overshoot = 1.7;
  const double rest = 1 - t;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::In: return t * t;
    case Ease::Out: return 1 - rest * rest;
    case Ease::InOut: return t * t * (3 - 2 * t);
    // Runs past the target and comes back: halfway through it is already at 1.0875.
    case Ease::Back: return 1 - rest * rest * ((overshoot + 1) * rest - overshoot);
    // Holds the earlier key's value until the next key's frame is reached.
    case Ease::Step: return 0;
  }
  return t;
}

}  // namespace

double Track::valueAt(int frame) const {
  const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
  if (next == keys.begin()) return next->value;
  const Key& last = *std::prev(next);
  if (next == keys.end()) return last.value;
  const double t = static_cast<double>(frame - last.frame) / (next->frame - last.frame);
  return std::lerp(last.value, next->value, eased(next->ease, t));
}

}  // namespace platform

#pragma once

#include <cmath>
#include <cstdint>

#include "platform/loop/EventLoop.h"

namespace platform {
class Clip;
}

namespace casino {

using platform::Clip;
using platform::Millis;
using platform::Task;

/// An amount in game credits or in the account's units; the name of each variable says which.
using Money = std::int64_t;

/// A time or a duration in whole seconds.
using Seconds = std::int64_t;

/// Halves go up, for negative values too.
inline double roundHalfUp(double value) {
  return std::floor(value + 0.5);
}

inline void doNothing() {}

}  // namespace casino

#pragma once

#include <memory>

namespace platform {

template <auto release>
struct Releaser {
  void operator()(auto* resource) const { release(resource); }
};

/// Owns a resource of a C library, given the function that releases it.
template <typename Resource, auto release>
using Handle = std::unique_ptr<Resource, Releaser<release>>;

}  // namespace platform

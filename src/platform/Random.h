#pragma once

#include <cstdint>
#include <random>

namespace platform {

/// The uniform generator. Its numbers are the same for a seed on every machine.
class Random {
public:
  explicit Random(std::uint64_t seed) : engine(seed) {}

  static std::uint64_t seedFromEntropy() {
    std::random_device entropy;
    return std::uint64_t{entropy()} << 32 | entropy();
  }

  /// From 0 up to, but never, 1.
  double next() { return static_cast<double>(static_cast<std::int64_t>(engine() >> 11)) * 0x1p-53; }

private:
  std::mt19937_64 engine;
};

}  // namespace platform

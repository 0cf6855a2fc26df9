#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/raster/Bands.h"

namespace platform::raster {
namespace {

/// A soft round glow, clear at its corners, like most pictures that are turned and scaled.
std::vector<std::uint32_t> glow(int side) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(side) * side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const double dx = (x + 0.5) / side - 0.5, dy = (y + 0.5) / side - 0.5;
      const double alpha = std::max(0.0, 1 - 2 * std::sqrt(dx * dx + dy * dy));
      pixels[static_cast<std::size_t>(y) * side + x] =
          static_cast<std::uint32_t>(alpha * 255) << 24 | 0xFFC040;
    }
  }
  return pixels;
}

struct Screen {
  std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(1280 * 720, 0xFF204060);
  Target target{pixels.data(), 1280, 720, 1280};
};

/// A glow turned and scaled up over most of the screen, as rays behind a message are.
void turnedGlow(benchmark::State& state, bool banded) {
  const std::vector<std::uint32_t> picture = glow(512);
  const Source source{picture.data(), 512, 512, 512};
  Screen screen;
  Bands bands;
  const Look look{Blend::Add, 200, {}};
  double degrees = 0;
  for (auto _ : state) {
    const Transform map = Transform::translation({640, 360}) * Transform::rotation(degrees += 1) *
                          Transform::scaling(1.4, 1.4) * Transform::translation({-256, -256});
    const Box box = boundsOf(map, {512, 512}).intersection({0, 0, 1280, 720});
    const auto draw = [&](Box band) { drawMapped(source, map, screen.target, band, look); };
    if (banded) {
      bands.draw(box, draw);
    } else {
      draw(box);
    }
  }
}

void turnedGlowOnOneThread(benchmark::State& state) {
  turnedGlow(state, false);
}
void turnedGlowInBands(benchmark::State& state) {
  turnedGlow(state, true);
}
BENCHMARK(turnedGlowOnOneThread)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(turnedGlowInBands)->Unit(benchmark::kMicrosecond)->UseRealTime();

/// Half-transparent pixels over a whole screen, the most common drawing after an opaque copy.
void copiedScreen(benchmark::State& state) {
  std::vector<std::uint32_t> picture(1280 * 720, 0x80FF8040);
  const Source source{picture.data(), 1280, 720, 1280};
  Screen screen;
  for (auto _ : state) copy(source, {0, 0}, screen.target, {0, 0, 1280, 720}, Look{});
}
BENCHMARK(copiedScreen)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace platform::raster

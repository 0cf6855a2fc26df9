#include <gmock/gmock.h>

#include <atomic>
#include <numeric>
#include <vector>

#include "platform/raster/Bands.h"

namespace platform::raster {
namespace {

/// Pixels that own their memory.
struct Pixels {
  Pixels(int width, int height, auto pixelAt) : width(width), height(height), all(width * height) {
    for (int i = 0; i < width * height; ++i) all[i] = pixelAt(i % width, i / width);
  }

  Target target() { return {all.data(), width, height, width}; }
  Source source() const { return {all.data(), width, height, width}; }
  long differences(const Pixels& other) const {
    return std::inner_product(all.begin(), all.end(), other.all.begin(), 0L, std::plus<>(),
                              std::not_equal_to<>());
  }

  int width;
  int height;
  std::vector<std::uint32_t> all;
};

/// Varied colours and opacities, clear along the edges as pictures are.
Pixels picture(int width, int height) {
  return {width, height, [=](int x, int y) -> std::uint32_t {
            if (x == 0 || y == 0 || x == width - 1 || y == height - 1) return 0;
            const auto opacity = static_cast<std::uint32_t>((x + y) % 4) << 30 | 0x3F000000;
            return static_cast<std::uint32_t>(x * 40503 + y * 9973) | opacity;
          }};
}

Pixels background() {
  return {64, 48,
          [](int x, int y) { return static_cast<std::uint32_t>(0xFF000000 | x << 18 | y); }};
}

std::vector<Look> everyLook() {
  std::vector<Look> looks;
  for (const Blend blend : {Blend::Replace, Blend::Over, Blend::Add}) {
    looks.push_back({blend, 255, {}});
    looks.push_back({blend, 140, {200, 90, 30}});
  }
  return looks;
}

TEST(Raster, APictureDrawnThroughAPlainShiftLandsAsACopyDoes) {
  const Pixels translucent = picture(23, 17);
  // Only opaque pictures are drawn without blending.
  const Pixels opaque{23, 17, [](int x, int y) { return 0xFF000000 | (x * 40503 + y * 9973); }};
  for (const Look& look : everyLook()) {
    const Pixels& source = look.blend == Blend::Replace ? opaque : translucent;
    for (const Corner corner : {Corner{5, 7}, Corner{-3, 40}, Corner{50, -2}}) {
      Pixels copied = background();
      Pixels mapped = background();
      const Box clip{1, 2, 60, 44};
      copy(source.source(), corner, copied.target(), clip, look);
      drawMapped(source.source(), Transform::translation({1.0 * corner.x, 1.0 * corner.y}),
                 mapped.target(), clip, look);
      EXPECT_EQ(mapped.differences(copied), 0) << "blend " << static_cast<int>(look.blend);
      EXPECT_GT(copied.differences(background()), 0);
    }
  }
}

TEST(Raster, ATurnedPictureCoversItsAreaAtEveryAngle) {
  const Pixels source{20, 20, [](int, int) { return 0xFFFFFFFF; }};
  for (const double degrees : {0.0, 1.0, 45.0, 89.999, 90.0, 180.0, 270.0, 360.0, -90.0}) {
    Pixels target{64, 64, [](int, int) { return 0xFF000000; }};
    const Transform turn = Transform::translation({32, 32}) * Transform::rotation(degrees) *
                           Transform::translation({-10, -10});
    drawMapped(source.source(), turn, target.target(), {0, 0, 64, 64}, {Blend::Replace, 255, {}});
    // Pixels whose centres lie within the turned square; its edges may go either way.
    EXPECT_NEAR(target.differences(Pixels{64, 64, [](int, int) { return 0xFF000000; }}), 400, 50)
        << degrees << " degrees";
  }
}

TEST(Raster, BandsDrawEveryRowOfABoxOnceHoweverCloselyDrawingsFollow) {
  Bands bands;
  for (int drawing = 0; drawing < 2000; ++drawing) {
    const Box box{drawing % 7, drawing % 5, 100 + drawing % 300, 1 + drawing % 400};
    std::vector<std::atomic<int>> drawn(box.bottom());
    bands.draw(box, [&](Box band) {
      EXPECT_EQ(band.x, box.x);
      EXPECT_EQ(band.width, box.width);
      for (int y = band.y; y < band.bottom(); ++y) ++drawn[y];
    });
    for (int y = 0; y < box.bottom(); ++y) ASSERT_EQ(drawn[y], y >= box.y ? 1 : 0) << y;
  }
}

}  // namespace
}  // namespace platform::raster

#include <gmock/gmock.h>
#include <sched.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <filesystem>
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

/// The source read between its pixels at a point, as a plain bilinear filter in 256ths with the
/// edge pixels repeated beyond the edges.
std::uint32_t readBetweenPixels(const Pixels& source, Point at) {
  const double x = at.x - 0.5;
  const double y = at.y - 0.5;
  const int left = static_cast<int>(std::floor(x));
  const int top = static_cast<int>(std::floor(y));
  const auto fx = static_cast<std::uint32_t>(std::floor((x - left) * 256));
  const auto fy = static_cast<std::uint32_t>(std::floor((y - top) * 256));
  const auto pixel = [&](int column, int row) {
    return source.all[std::clamp(row, 0, source.height - 1) * source.width +
                      std::clamp(column, 0, source.width - 1)];
  };
  const std::uint32_t bottomRight = fx * fy >> 8;
  const std::uint32_t weights[4] = {256 - fx - fy + bottomRight, fx - bottomRight, fy - bottomRight,
                                    bottomRight};
  const std::uint32_t corners[4] = {pixel(left, top), pixel(left + 1, top), pixel(left, top + 1),
                                    pixel(left + 1, top + 1)};
  std::uint32_t read = 0;
  for (const int shift : {0, 8, 16, 24}) {
    std::uint32_t sum = 0;
    for (int corner = 0; corner < 4; ++corner)
      sum += (corners[corner] >> shift & 255) * weights[corner];
    read |= (sum >> 8) << shift;
  }
  return read;
}

/// Whether the point lies in the box [0, width) x [0, height), or so near its edge that rounding
/// may take it either way.
enum class Within { No, Yes, OnTheEdge };
Within whereIs(Point point, Size size) {
  constexpr double nearness = 1e-6;
  const auto near = [&](double value, double edge) { return std::abs(value - edge) < nearness; };
  if (near(point.x, 0) || near(point.x, size.width) || near(point.y, 0) ||
      near(point.y, size.height)) {
    return Within::OnTheEdge;
  }
  const bool within = point.x >= 0 && point.x < size.width && point.y >= 0 && point.y < size.height;
  return within ? Within::Yes : Within::No;
}

/// Whether two pixels differ by no more than this in any channel.
bool near(std::uint32_t pixel, std::uint32_t other, int tolerance) {
  return std::ranges::all_of(std::array{0, 8, 16, 24}, [&](int shift) {
    return std::abs(static_cast<int>(pixel >> shift & 255) -
                    static_cast<int>(other >> shift & 255)) <= tolerance;
  });
}

/// How a drawing through the map left the background: unchanged wherever a pixel's centre lies
/// outside the picture or the clip, and where a plain replacement, as the reference reads it.
testing::AssertionResult drawnAsReferenceSays(const Pixels& source, const Transform& map, Box clip,
                                              const Look& look, int& compared) {
  static const Pixels before = background();
  Pixels drawn = before;
  drawMapped(source.source(), map, drawn.target(), clip, look);
  const Transform toSource = map.inverse();
  const Size size{1.0 * source.width, 1.0 * source.height};
  for (int y = 0; y < drawn.height; ++y) {
    for (int x = 0; x < drawn.width; ++x) {
      const bool clipped = x < clip.x || x >= clip.right() || y < clip.y || y >= clip.bottom();
      const Point centre = toSource.apply(Point{x + 0.5, y + 0.5});
      const Within within = clipped ? Within::No : whereIs(centre, size);
      const std::uint32_t pixel = drawn.all[y * drawn.width + x];
      std::uint32_t expected = 0;
      if (within == Within::No) {
        expected = before.all[y * drawn.width + x];
      } else if (within == Within::Yes && look.blend == Blend::Replace) {
        expected = readBetweenPixels(source, centre) | 0xFF000000;
        ++compared;
      } else {
        continue;
      }
      if (!near(pixel, expected, within == Within::No ? 0 : 2)) {
        return testing::AssertionFailure() << std::hex << pixel << " where " << expected
                                           << " belongs, at " << std::dec << x << ", " << y;
      }
    }
  }
  return testing::AssertionSuccess();
}

/// Pictures a pixel or two across, each in a block of exactly its own size, so that the sanitizer
/// sees any read past them, drawn under turns, mirrors, scales and clips from none to all.
TEST(Raster, TinyPicturesAreReadWithinThemselvesUnderEveryMap) {
  const Look looks[] = {
      {Blend::Replace, 255, {}}, {Blend::Over, 140, {200, 90, 30}}, {Blend::Add, 255, {}}};
  const Box clips[] = {{0, 0, 64, 48}, {24, 24, 0, 0}, {24, 0, 1, 48}, {0, 23, 64, 1}};
  const Point scales[] = {{0.02, 0.02}, {0.5, 0.5}, {1, 1},     {3.7, 3.7}, {40, 40},
                          {-1, 1},      {1, -2.5},  {40, 0.02}, {-0.3, -17}};
  const double turns[] = {0, 30, 89.999, 90, 180, 270, -90};
  int compared = 0;
  for (const auto& [width, height] : {std::pair{1, 1}, {1, 6}, {6, 1}, {2, 2}}) {
    const Pixels source{width, height, [](int x, int y) {
                          return static_cast<std::uint32_t>(0x40000000U * (1 + (x + y) % 3) +
                                                            x * 0x3A1F07 + y * 0x07C3A5 + 0x102030);
                        }};
    for (const Point scale : scales) {
      for (const double degrees : turns) {
        const Transform map = Transform::translation({24.3, 23.7}) * Transform::rotation(degrees) *
                              Transform::scaling(scale.x, scale.y);
        for (const Box clip : clips) {
          for (const Look& look : looks) {
            ASSERT_TRUE(drawnAsReferenceSays(source, map, clip, look, compared))
                << width << "x" << height << " scaled " << scale.x << ", " << scale.y << " turned "
                << degrees << " clipped to " << clip.x << ", " << clip.y << ", " << clip.width
                << "x" << clip.height << ", blend " << static_cast<int>(look.blend);
          }
        }
      }
    }
  }
  EXPECT_GT(compared, 10000);
}

/// Copies and fills of a pixel or two, at the corners of the target and beyond them, and clips
/// of none to all: each lays its own colour where it is inside the clip, and nothing elsewhere.
TEST(Raster, TinyCopiesAndFillsTouchOnlyTheirBoxWithinTheClip) {
  const Look replace{Blend::Replace, 255, {}};
  const Box clips[] = {{0, 0, 64, 48}, {5, 7, 0, 0}, {5, 0, 1, 48}, {0, 7, 64, 1}};
  const Pixels before = background();
  for (const auto& [width, height] : {std::pair{1, 1}, {1, 6}, {6, 1}, {2, 2}}) {
    const Pixels source{width, height,
                        [](int x, int y) { return 0xFF000000 | (x * 0x3A1F07 + y * 0x07C3A5); }};
    for (const Corner corner : {Corner{-1, -1}, Corner{0, 0}, Corner{5, 7}, Corner{63, 47},
                                Corner{62, 46}, Corner{64, 48}}) {
      const Box box{corner.x, corner.y, width, height};
      for (const Box clip : clips) {
        Pixels copied = before;
        Pixels filled = before;
        copy(source.source(), corner, copied.target(), clip, replace);
        fill({10, 20, 30}, box.intersection(clip), filled.target(), replace);
        for (int y = 0; y < before.height; ++y) {
          for (int x = 0; x < before.width; ++x) {
            const bool inside = !Box{x, y, 1, 1}.intersection(box).intersection(clip).isEmpty();
            const int i = y * before.width + x;
            const std::uint32_t own =
                inside ? source.all[(y - corner.y) * width + x - corner.x] : before.all[i];
            ASSERT_EQ(copied.all[i], own) << x << ", " << y;
            ASSERT_EQ(filled.all[i], inside ? 0xFF0A141E : before.all[i]) << x << ", " << y;
          }
        }
      }
    }
  }
}

/// Over a row far wider than any screen, each fixed-point step rounds up by almost half a unit,
/// and the points run ahead of where they belong by more than a sixteenth of a pixel.
TEST(Raster, APictureStretchedAcrossAVeryWideRowIsReadWithinItself) {
  const Pixels source{3, 2, [](int x, int y) { return 0xFF000000 | (0x404040 * x + y); }};
  const double step = (12.5 + 1e-6) / 65536;
  const Transform map = Transform::scaling(1 / step, 1) * Transform::translation({0, -0.5});
  Pixels row{16384, 1, [](int, int) { return 0; }};
  drawMapped(source.source(), map, row.target(), {0, 0, row.width, 1}, {Blend::Replace, 255, {}});
  const Transform toSource = map.inverse();
  for (int x = 0; x < row.width; ++x) {
    const Point centre = toSource.apply(Point{x + 0.5, 0.5});
    if (whereIs(centre, {3, 2}) != Within::Yes) continue;
    const std::uint32_t expected = readBetweenPixels(source, centre) | 0xFF000000;
    // A point up to a tenth of a pixel ahead moves a colour by a tenth of a step of 64.
    ASSERT_TRUE(near(row.all[x], expected, 8))
        << std::hex << row.all[x] << " where " << expected << " belongs, at " << std::dec << x;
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

/// The threads of this process, as the system lists them.
long threadsOfThisProcess() {
  const std::filesystem::directory_iterator tasks("/proc/self/task");
  return std::distance(begin(tasks), end(tasks));
}

/// The calling thread runs only on the first few of the processors it may use, while this lives.
class FewerProcessors {
public:
  explicit FewerProcessors(int count) {
    sched_getaffinity(0, sizeof allowed, &allowed);
    cpu_set_t some;
    CPU_ZERO(&some);
    for (int processor = 0, taken = 0; taken < count && processor < CPU_SETSIZE; ++processor) {
      if (CPU_ISSET(processor, &allowed)) {
        CPU_SET(processor, &some);
        ++taken;
      }
    }
    sched_setaffinity(0, sizeof some, &some);
  }
  FewerProcessors(const FewerProcessors&) = delete;
  FewerProcessors& operator=(const FewerProcessors&) = delete;
  ~FewerProcessors() { sched_setaffinity(0, sizeof allowed, &allowed); }

private:
  cpu_set_t allowed;
};

/// As a machine of that many processors, or a program held to them, shows itself.
TEST(Raster, BandsDrawOnEveryProcessorThatTheProgramMayUseTheCallerIncluded) {
  for (const int processors : {1, 2, 4}) {
    const FewerProcessors held(processors);
    const long before = threadsOfThisProcess();
    Bands bands;
    EXPECT_EQ(threadsOfThisProcess() - before, processors - 1) << processors << " processors";
    std::vector<std::atomic<int>> drawn(300);
    bands.draw({0, 0, 100, 300}, [&](Box band) {
      for (int y = band.y; y < band.bottom(); ++y) ++drawn[y];
    });
    EXPECT_TRUE(std::ranges::all_of(drawn, [](const auto& times) { return times == 1; }));
  }
}

}  // namespace
}  // namespace platform::raster

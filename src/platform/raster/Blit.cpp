#include "platform/raster/Blit.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/raster/FourPixels.h"

namespace platform::raster {
namespace {

// Pixels are laid in tight loops, where a call per pixel would cost more than the work.
#define PIXEL_STEP [[gnu::always_inline]] inline

// Two channels of a pixel sit in the low bytes of its two halves, so that one multiplication
// scales both, with room for a weight up to 256.
constexpr std::uint32_t lowLanes = 0x00FF00FF;
constexpr std::uint32_t highLanes = ~lowLanes;
constexpr std::uint32_t opaque = 0xFF000000;

/// Stretches 0 to 255 onto 0 to 256, which turns a division by 255 into a shift.
PIXEL_STEP unsigned widen(unsigned level) {
  return level + (level >> 7);
}

PIXEL_STEP unsigned alphaOf(std::uint32_t pixel) {
  return pixel >> 24;
}

std::uint32_t packed(Color color) {
  return opaque | std::uint32_t{color.red} << 16 | std::uint32_t{color.green} << 8 | color.blue;
}

/// The mean of four neighbours, weighted by how near the point lies to each, in 256ths.
PIXEL_STEP std::uint32_t bilinear(std::uint32_t topLeft, std::uint32_t topRight,
                                  std::uint32_t bottomLeft, std::uint32_t bottomRight, unsigned fx,
                                  unsigned fy) {
  const unsigned wBottomRight = fx * fy >> 8;
  const unsigned wTopRight = fx - wBottomRight;
  const unsigned wBottomLeft = fy - wBottomRight;
  const unsigned wTopLeft = 256 - fx - fy + wBottomRight;
  const auto sum = [&](auto lanes) {
    return lanes(topLeft) * wTopLeft + lanes(topRight) * wTopRight +
           lanes(bottomLeft) * wBottomLeft + lanes(bottomRight) * wBottomRight;
  };
  const std::uint32_t redBlue = sum([](std::uint32_t p) { return p & lowLanes; });
  const std::uint32_t alphaGreen = sum([](std::uint32_t p) { return p >> 8 & lowLanes; });
  return (redBlue >> 8 & lowLanes) | (alphaGreen & highLanes);
}

/// The source and the target, each scaled by its weight from 0 to 256; the weights sum to 256.
PIXEL_STEP std::uint32_t mix(std::uint32_t source, std::uint32_t target, unsigned weight) {
  const unsigned rest = 256 - weight;
  const std::uint32_t redBlue = ((source & lowLanes) * weight + (target & lowLanes) * rest) >> 8;
  const std::uint32_t alphaGreen =
      (source >> 8 & lowLanes) * weight + (target >> 8 & lowLanes) * rest;
  return (redBlue & lowLanes) | (alphaGreen & highLanes);
}

/// The target with the source's colour, scaled by the weight, added; each channel stops at 255.
PIXEL_STEP std::uint32_t brighten(std::uint32_t source, std::uint32_t target, unsigned weight) {
  std::uint32_t redBlue = (target & lowLanes) + ((source & lowLanes) * weight >> 8 & lowLanes);
  std::uint32_t green = (target & 0xFF00) + ((source & 0xFF00) * weight >> 8 & 0xFF00);
  const std::uint32_t overflowRedBlue = redBlue & 0x01000100;
  redBlue = (redBlue | (overflowRedBlue - (overflowRedBlue >> 8))) & lowLanes;
  if (green > 0xFF00) green = 0xFF00;
  return (target & opaque) | redBlue | green;
}

/// The colour and opacity that a look multiplies each source pixel by.
struct Modulation {
  explicit Modulation(const Look& look)
      : alpha(widen(look.alpha)),
        red(widen(look.tint.red)),
        green(widen(look.tint.green)),
        blue(widen(look.tint.blue)),
        tinted(look.tint != Color{}) {}

  PIXEL_STEP std::uint32_t tint(std::uint32_t pixel) const {
    if (!tinted) return pixel;
    const auto channel = [pixel](int shift, unsigned by) {
      return ((pixel >> shift & 255) * by >> 8) << shift;
    };
    return (pixel & opaque) | channel(16, red) | channel(8, green) | channel(0, blue);
  }

  four::Modulation four() const { return {alpha, red, green, blue, tinted}; }

  /// The weight of a source pixel of this alpha, from 0 to 256.
  PIXEL_STEP unsigned weight(unsigned sourceAlpha) const { return widen(sourceAlpha * alpha >> 8); }

  unsigned alpha, red, green, blue;
  bool tinted;
};

/// What one source pixel does to one target pixel.
template <Blend blend>
PIXEL_STEP void lay(std::uint32_t source, std::uint32_t& target, const Modulation& modulation) {
  if constexpr (blend == Blend::Replace) {
    target = modulation.tint(source) | opaque;
  } else {
    const unsigned weight = modulation.weight(alphaOf(source));
    if (weight == 0) return;
    const std::uint32_t colour = modulation.tint(source);
    if (blend == Blend::Over && weight == 256) {
      target = colour | opaque;
      return;
    }
    target = blend == Blend::Over ? mix(colour | opaque, target, weight)
                                  : brighten(colour, target, weight);
  }
}

/// What four source pixels do to four target pixels, as lay does to one.
template <Blend blend>
PIXEL_STEP void layFour(four::Lanes source, std::uint32_t* target, const four::Modulation& look) {
  const four::Lanes colour = look.tinted ? look.tint(source) : source;
  if constexpr (blend == Blend::Replace) {
    four::store(target, colour | four::opaque);
  } else if constexpr (blend == Blend::Over) {
    if (four::allClear(source)) return;
    if (look.isPlain() && four::allOpaque(source)) return four::store(target, source);
    four::store(target, four::mix(colour | four::opaque, four::load(target), look.weight(source)));
  } else {
    if (four::allClear(source)) return;
    four::store(target, four::brighten(colour, four::load(target), look.weight(source)));
  }
}

/// Lays a row of pixels from left to right, four at a time while four remain.
template <Blend blend>
PIXEL_STEP void layRow(const auto& sourceAt, std::uint32_t* target, int width,
                       const Modulation& look, const four::Modulation& wide) {
  int x = 0;
  for (; x + 4 <= width; x += 4) layFour<blend>(sourceAt.four(x), target + x, wide);
  for (; x < width; ++x) lay<blend>(sourceAt.one(x), target[x], look);
}

/// Reads the source between its pixels, at points in 16.16 fixed point whose whole part is a
/// column or row.
class Sampler {
public:
  explicit Sampler(const Source& from) : source(from) {}

  /// Past the edge it repeats the last pixels.
  PIXEL_STEP std::uint32_t nearEdge(std::int32_t u, std::int32_t v) const {
    const int column = u >> 16;
    const int row = v >> 16;
    const int left = std::clamp(column, 0, source.width - 1);
    const int right = std::clamp(column + 1, 0, source.width - 1);
    const std::uint32_t* top = source.row(std::clamp(row, 0, source.height - 1));
    const std::uint32_t* bottom = source.row(std::clamp(row + 1, 0, source.height - 1));
    return mean(top + left, top + right, bottom + left, bottom + right, u, v);
  }

  /// The point lies at least a pixel inside the edges.
  PIXEL_STEP std::uint32_t inside(std::int32_t u, std::int32_t v) const {
    const std::uint32_t* top = source.row(v >> 16) + (u >> 16);
    const std::uint32_t* bottom = top + source.pitch;
    return mean(top, top + 1, bottom, bottom + 1, u, v);
  }

  Source source;  ///< A copy, which the compiler can keep in registers.

private:
  PIXEL_STEP static std::uint32_t mean(const std::uint32_t* topLeft, const std::uint32_t* topRight,
                                       const std::uint32_t* bottomLeft,
                                       const std::uint32_t* bottomRight, std::int32_t u,
                                       std::int32_t v) {
    // Clear areas are common, and cost nothing to leave out.
    if (((*topLeft | *topRight | *bottomLeft | *bottomRight) & opaque) == 0) return 0;
    return bilinear(*topLeft, *topRight, *bottomLeft, *bottomRight,
                    static_cast<unsigned>(u >> 8 & 255), static_cast<unsigned>(v >> 8 & 255));
  }
};

std::int32_t toFixed(double value) {
  return static_cast<std::int32_t>(std::floor(value * 65536 + 0.5));
}

/// The columns [from, to) of a row.
struct Span {
  int from;
  int to;

  /// Narrows the span to the columns at which start + column * step lies in [low, high).
  void narrow(double start, double step, double low, double high) {
    if (step == 0) {
      if (start < low || start >= high) to = from;
      return;
    }
    const double atLow = (low - start) / step;
    const double atHigh = (high - start) / step;
    from = std::max(from, static_cast<int>(std::ceil(std::min(atLow, atHigh))));
    to = std::min(to, static_cast<int>(std::ceil(std::max(atLow, atHigh))));
  }
};

/// Lays a row of the source's pixels, walking through it in fixed point from a start point.
template <Blend blend>
class RowWalk {
public:
  RowWalk(const Source& source, const Transform& toSource, const Modulation& look)
      : sampler(source),
        step(toSource.a, toSource.b),
        du(toFixed(step.x)),
        dv(toFixed(step.y)),
        modulation(look) {}

  /// The start is the source point of the row's first column.
  template <bool inside>
  void layRow(std::uint32_t* row, Span span, Point start) const {
    // Copies that no store to the row can change, so they stay in registers.
    const Sampler from = sampler;
    const Modulation look = modulation;
    const std::int32_t stepU = du;
    const std::int32_t stepV = dv;
    std::int32_t u = toFixed(start.x + span.from * step.x - 0.5);
    std::int32_t v = toFixed(start.y + span.from * step.y - 0.5);
    int x = span.from;
    if constexpr (inside) {
      const int fours = (span.to - x) / 4;
      layFours(row + x, fours, u, v);
      x += 4 * fours;
      u += 4 * fours * stepU;
      v += 4 * fours * stepV;
    }
    for (; x < span.to; ++x, u += stepU, v += stepV) {
      lay<blend>(inside ? from.inside(u, v) : from.nearEdge(u, v), row[x], look);
    }
  }

  /// Lays groups of four pixels that lie inside the source, as the scalar steps would.
  void layFours(std::uint32_t* pixels, int count, std::int32_t u, std::int32_t v) const {
    using four::Lanes;
    const four::Modulation look = modulation.four();
    const std::uint32_t* const source = sampler.source.pixels;
    const int pitch = sampler.source.pitch;
    const std::int32_t stepU = du;
    const std::int32_t stepV = dv;
    for (int group = 0; group < count; ++group, pixels += 4) {
      Lanes topLeft, topRight, bottomLeft, bottomRight, fx, fy;
      for (int lane = 0; lane < 4; ++lane, u += stepU, v += stepV) {
        const std::uint32_t* top = source + (v >> 16) * pitch + (u >> 16);
        topLeft[lane] = top[0];
        topRight[lane] = top[1];
        bottomLeft[lane] = top[pitch];
        bottomRight[lane] = top[pitch + 1];
        fx[lane] = static_cast<std::uint32_t>(u >> 8 & 255);
        fy[lane] = static_cast<std::uint32_t>(v >> 8 & 255);
      }
      if (blend != Blend::Replace &&
          four::allClear(topLeft | topRight | bottomLeft | bottomRight)) {
        continue;
      }
      layFour<blend>(four::bilinear(topLeft, topRight, bottomLeft, bottomRight, fx, fy), pixels,
                     look);
    }
  }

private:
  Sampler sampler;
  Point step;  ///< In the source, from one column of the target to the next.
  std::int32_t du;
  std::int32_t dv;
  Modulation modulation;
};

template <Blend blend>
void drawRows(const Source& source, const Transform& toSource, const Target& target, Box clip,
              const Modulation& modulation) {
  // How far fixed-point steps may stray over a row, in source pixels, with room to spare.
  constexpr double drift = 1.0 / 16;
  const RowWalk<blend> walk(source, toSource, modulation);
  for (int y = clip.y; y < clip.bottom(); ++y) {
    // The centre of each target pixel, in source pixels.
    const Point start = toSource.apply(Point{0.5, y + 0.5});
    Span covered{clip.x, clip.right()};
    covered.narrow(start.x, toSource.a, 0, source.width);
    covered.narrow(start.y, toSource.b, 0, source.height);
    if (covered.from >= covered.to) continue;
    // Where all four neighbours lie within the source, no edge needs minding.
    Span inner = covered;
    inner.narrow(start.x, toSource.a, 0.5 + drift, source.width - 0.5 - drift);
    inner.narrow(start.y, toSource.b, 0.5 + drift, source.height - 0.5 - drift);
    if (inner.from >= inner.to) inner = {covered.to, covered.to};
    std::uint32_t* row = target.row(y);
    walk.template layRow<false>(row, {covered.from, inner.from}, start);
    walk.template layRow<true>(row, inner, start);
    walk.template layRow<false>(row, {inner.to, covered.to}, start);
  }
}

/// Calls the lambda with the blend as a template argument, so that each gets a loop of its own.
void dispatch(Blend blend, const auto& lambda) {
  switch (blend) {
    case Blend::Replace: lambda.template operator()<Blend::Replace>(); break;
    case Blend::Over: lambda.template operator()<Blend::Over>(); break;
    case Blend::Add: lambda.template operator()<Blend::Add>(); break;
  }
}

}  // namespace

Box boundsOf(const Transform& transform, Size size) {
  const Point corners[] = {transform.apply(Point{0, 0}), transform.apply(Point{size.width, 0}),
                           transform.apply(Point{0, size.height}),
                           transform.apply(Point{size.width, size.height})};
  const auto [left, right] = std::ranges::minmax(corners, {}, &Point::x);
  const auto [top, bottom] = std::ranges::minmax(corners, {}, &Point::y);
  const int x = static_cast<int>(std::floor(left.x));
  const int y = static_cast<int>(std::floor(top.y));
  return {x, y, static_cast<int>(std::ceil(right.x)) - x,
          static_cast<int>(std::ceil(bottom.y)) - y};
}

Box Box::intersection(const Box& other) const {
  const int left = std::max(x, other.x);
  const int top = std::max(y, other.y);
  return {left, top, std::max(0, std::min(right(), other.right()) - left),
          std::max(0, std::min(bottom(), other.bottom()) - top)};
}

void drawMapped(const Source& source, const Transform& toTarget, const Target& target, Box clip,
                const Look& look) {
  if (source.width <= 0 || source.height <= 0 || toTarget.determinant() == 0) return;
  const Box canvas{0, 0, target.width, target.height};
  clip = clip.intersection(canvas).intersection(
      boundsOf(toTarget, {1.0 * source.width, 1.0 * source.height}));
  if (clip.isEmpty()) return;
  const Transform toSource = toTarget.inverse();
  const Modulation modulation(look);
  dispatch(look.blend,
           [&]<Blend blend>() { drawRows<blend>(source, toSource, target, clip, modulation); });
}

void copy(const Source& source, Corner corner, const Target& target, Box clip, const Look& look) {
  const int left = corner.x;
  const int top = corner.y;
  const Box drawn = clip.intersection({0, 0, target.width, target.height})
                        .intersection({left, top, source.width, source.height});
  const Modulation modulation(look);
  if (look.blend == Blend::Replace && !modulation.tinted) {
    for (int y = drawn.y; y < drawn.bottom(); ++y) {
      std::memcpy(target.row(y) + drawn.x, source.row(y - top) + drawn.x - left,
                  sizeof(std::uint32_t) * drawn.width);
    }
    return;
  }
  dispatch(look.blend, [&]<Blend blend>() {
    const Modulation local = modulation;
    const four::Modulation wide = local.four();
    for (int y = drawn.y; y < drawn.bottom(); ++y) {
      const struct {
        const std::uint32_t* pixels;
        std::uint32_t one(int x) const { return pixels[x]; }
        four::Lanes four(int x) const { return four::load(pixels + x); }
      } row{source.row(y - top) + drawn.x - left};
      layRow<blend>(row, target.row(y) + drawn.x, drawn.width, local, wide);
    }
  });
}

void fill(Color color, Box box, const Target& target, const Look& look) {
  box = box.intersection({0, 0, target.width, target.height});
  const Modulation modulation(look);
  const std::uint32_t colour = packed(color);
  dispatch(look.blend, [&]<Blend blend>() {
    const Modulation local = modulation;
    const four::Modulation wide = local.four();
    const struct {
      std::uint32_t pixel;
      std::uint32_t one(int) const { return pixel; }
      four::Lanes four(int) const { return four::Lanes{} + pixel; }
    } same{colour};
    for (int y = box.y; y < box.bottom(); ++y) {
      layRow<blend>(same, target.row(y) + box.x, box.width, local, wide);
    }
  });
}

}  // namespace platform::raster

#include "platform/raster/Blit.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "platform/raster/FourPixels.h"

namespace platform::raster {
namespace {

using four::Lanes;

/// Stretches 0 to 255 onto 0 to 256, which turns a division by 255 into a shift.
unsigned widen(unsigned level) {
  return level + (level >> 7);
}

four::Modulation modulationOf(const Look& look) {
  return {widen(look.alpha), widen(look.tint.red), widen(look.tint.green), widen(look.tint.blue),
          look.tint != Color{}};
}

/// What four source pixels do to four target pixels.
template <Blend blend>
[[gnu::always_inline]] inline void layFour(Lanes source, std::uint32_t* target,
                                           const four::Modulation& look) {
  const Lanes colour = look.tinted ? look.tint(source) : source;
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

/// Lays a row of target pixels four at a time, the last group perhaps fewer. The source gives
/// the pixels for a group, those past its count clear.
template <Blend blend>
[[gnu::always_inline]] inline void layRow(const auto& source, std::uint32_t* target, int width,
                                          const four::Modulation& look) {
  int x = 0;
  for (; x + 4 <= width; x += 4) layFour<blend>(source(x, 4), target + x, look);
  if (x == width) return;
  std::uint32_t last[4] = {};
  std::copy(target + x, target + width, last);
  layFour<blend>(source(x, width - x), last, look);
  std::copy(last, last + (width - x), target + x);
}

/// The first pixels of a row, the rest of the group clear.
[[gnu::always_inline]] inline Lanes firstOf(const std::uint32_t* pixels, int count) {
  if (count == 4) return four::load(pixels);
  Lanes some{};
  for (int lane = 0; lane < count; ++lane) some[lane] = pixels[lane];
  return some;
}

std::int32_t toFixed(double value) {
  return static_cast<std::int32_t>(std::floor(value * 65536 + 0.5));
}

/// Two pixels that lie side by side.
[[gnu::always_inline]] inline std::uint64_t pairAt(const std::uint32_t* pixels) {
  std::uint64_t pair;
  std::memcpy(&pair, pixels, sizeof pair);
  return pair;
}

/// The first pixels of two pairs, and their second pixels.
[[gnu::always_inline]] inline std::pair<Lanes, Lanes> unzip(Lanes firstPairs, Lanes lastPairs) {
  return {__builtin_shuffle(firstPairs, lastPairs, Lanes{0, 2, 4, 6}),
          __builtin_shuffle(firstPairs, lastPairs, Lanes{1, 3, 5, 7})};
}

/// Reads the source between its pixels at four points whose neighbours all lie within it. Each
/// point's left and right neighbours are read as one pair, and the lanes are put together in
/// registers, which is several times faster than writing them one by one.
[[gnu::always_inline]] inline Lanes sampleFourWithin(const Source& source, std::int32_t u,
                                                     std::int32_t v, std::int32_t du,
                                                     std::int32_t dv) {
  const Lanes steps{0, 1, 2, 3};
  const Lanes us = static_cast<std::uint32_t>(u) + steps * static_cast<std::uint32_t>(du);
  const Lanes vs = static_cast<std::uint32_t>(v) + steps * static_cast<std::uint32_t>(dv);
  // Each address in plain registers, as taking lanes out of a vector costs more.
  const std::uint32_t* upper[4];
#pragma GCC unroll 4
  for (int lane = 0; lane < 4; ++lane, u += du, v += dv)
    upper[lane] = source.row(v >> 16) + (u >> 16);
  const auto pairs = [&](int first, std::ptrdiff_t below) {
    return reinterpret_cast<Lanes>(
        four::Pairs{pairAt(upper[first] + below), pairAt(upper[first + 1] + below)});
  };
  const auto [topLeft, topRight] = unzip(pairs(0, 0), pairs(2, 0));
  const auto [bottomLeft, bottomRight] = unzip(pairs(0, source.pitch), pairs(2, source.pitch));
  if (four::allClear(topLeft | topRight | bottomLeft | bottomRight)) return Lanes{};
  return four::bilinear(topLeft, topRight, bottomLeft, bottomRight, us >> 8 & 255, vs >> 8 & 255);
}

/// Reads the source between its pixels, at points in 16.16 fixed point whose whole part is a
/// column or row: count of them from the first, a step apart. Near the edge it repeats the last
/// pixels; elsewhere it need not mind them.
template <bool nearEdge>
[[gnu::always_inline]] inline Lanes sampleFour(const Source& source, std::int32_t u, std::int32_t v,
                                               std::int32_t du, std::int32_t dv, int count) {
  if (!nearEdge && count == 4) return sampleFourWithin(source, u, v, du, dv);
  Lanes topLeft{}, topRight{}, bottomLeft{}, bottomRight{}, fx{}, fy{};
  for (int lane = 0; lane < 4; ++lane, u += du, v += dv) {
    if (lane >= count) break;
    int left = u >> 16;
    int top = v >> 16;
    int right = left + 1;
    int bottom = top + 1;
    if constexpr (nearEdge) {
      left = std::clamp(left, 0, source.width - 1);
      right = std::clamp(right, 0, source.width - 1);
      top = std::clamp(top, 0, source.height - 1);
      bottom = std::clamp(bottom, 0, source.height - 1);
    }
    const std::uint32_t* upper = source.row(top);
    const std::uint32_t* lower = nearEdge ? source.row(bottom) : upper + source.pitch;
    topLeft[lane] = upper[left];
    topRight[lane] = upper[right];
    bottomLeft[lane] = lower[left];
    bottomRight[lane] = lower[right];
    fx[lane] = static_cast<std::uint32_t>(u >> 8 & 255);
    fy[lane] = static_cast<std::uint32_t>(v >> 8 & 255);
  }
  // Clear areas are common, and cost nothing to leave out.
  if (four::allClear(topLeft | topRight | bottomLeft | bottomRight)) return Lanes{};
  return four::bilinear(topLeft, topRight, bottomLeft, bottomRight, fx, fy);
}

/// The columns [from, to) of a row.
struct Span {
  int from;
  int to;

  /// Narrows the span to the columns at which start + column * step lies in [low, high), none
  /// where that range is empty.
  void narrow(double start, double step, double low, double high) {
    if (low >= high) {
      to = from;
      return;
    }
    if (step == 0) {
      if (start < low || start >= high) to = from;
      return;
    }
    // A turn by a right angle leaves steps of next to nothing, and so bounds far beyond any int.
    const double atLow = (low - start) / step;
    const double atHigh = (high - start) / step;
    const auto within = [first = from, last = to](double column) {
      return static_cast<int>(std::clamp(std::ceil(column), 1.0 * first, 1.0 * last));
    };
    from = within(std::min(atLow, atHigh));
    to = within(std::max(atLow, atHigh));
  }
};

template <Blend blend>
void drawRows(const Source source, const Transform& toSource, const Target& target, Box clip,
              const four::Modulation look) {
  // How far the points in fixed point may stray over a row, in source pixels: the first is
  // rounded by up to half of 2^-16, and each step adds as much again. A sixteenth leaves room to
  // spare on all but the widest rows.
  const double drift = std::max(1.0 / 16, (clip.width + 2) / 131072.0);
  const std::int32_t du = toFixed(toSource.a);
  const std::int32_t dv = toFixed(toSource.b);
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
    const auto laySpan = [&]<bool nearEdge>(Span span) {
      const std::int32_t u = toFixed(start.x + span.from * toSource.a - 0.5);
      const std::int32_t v = toFixed(start.y + span.from * toSource.b - 0.5);
      // Copies, which no store to the target can change, so that they stay in registers.
      const auto sample = [source, u, v, du, dv](int x, int count) [[gnu::always_inline]] {
        return sampleFour<nearEdge>(source, u + x * du, v + x * dv, du, dv, count);
      };
      layRow<blend>(sample, target.row(y) + span.from, span.to - span.from, look);
    };
    laySpan.template operator()<true>({covered.from, inner.from});
    laySpan.template operator()<false>(inner);
    laySpan.template operator()<true>({inner.to, covered.to});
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
  const Rect bounds = transform.bounds(size);
  const int x = static_cast<int>(std::floor(bounds.x));
  const int y = static_cast<int>(std::floor(bounds.y));
  return {x, y, static_cast<int>(std::ceil(bounds.x + bounds.width)) - x,
          static_cast<int>(std::ceil(bounds.y + bounds.height)) - y};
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
  const four::Modulation modulation = modulationOf(look);
  dispatch(look.blend,
           [&]<Blend blend>() { drawRows<blend>(source, toSource, target, clip, modulation); });
}

void copy(const Source& source, Corner corner, const Target& target, Box clip, const Look& look) {
  const Box drawn = clip.intersection({0, 0, target.width, target.height})
                        .intersection({corner.x, corner.y, source.width, source.height});
  const four::Modulation modulation = modulationOf(look);
  const auto rowOf = [&](int y) { return source.row(y - corner.y) + drawn.x - corner.x; };
  if (look.blend == Blend::Replace && !modulation.tinted) {
    for (int y = drawn.y; y < drawn.bottom(); ++y) {
      std::memcpy(target.row(y) + drawn.x, rowOf(y), sizeof(std::uint32_t) * drawn.width);
    }
    return;
  }
  dispatch(look.blend, [&]<Blend blend>() {
    for (int y = drawn.y; y < drawn.bottom(); ++y) {
      const std::uint32_t* from = rowOf(y);
      const auto pixels = [from](int x, int count)
                              [[gnu::always_inline]] { return firstOf(from + x, count); };
      layRow<blend>(pixels, target.row(y) + drawn.x, drawn.width, modulation);
    }
  });
}

void fill(Color color, Box box, const Target& target, const Look& look) {
  box = box.intersection({0, 0, target.width, target.height});
  const four::Modulation modulation = modulationOf(look);
  const std::uint32_t colour =
      four::opaque | std::uint32_t{color.red} << 16 | std::uint32_t{color.green} << 8 | color.blue;
  const std::uint32_t group[4] = {colour, colour, colour, colour};
  dispatch(look.blend, [&]<Blend blend>() {
    const auto pixels = [&group](int, int count)
                            [[gnu::always_inline]] { return firstOf(group, count); };
    for (int y = box.y; y < box.bottom(); ++y) {
      layRow<blend>(pixels, target.row(y) + box.x, box.width, modulation);
    }
  });
}

}  // namespace platform::raster

#pragma once

#include <cstdint>
#include <cstring>

/// The pixel arithmetic of a row, four pixels at a time in one vector register: each lane holds
/// a pixel as 0xAARRGGBB, and two of its channels sit in the low bytes of its two halves, so that
/// one multiplication of halves scales eight channels with room for a weight up to 256.
namespace platform::raster::four {

using Lanes = std::uint32_t __attribute__((vector_size(16)));
using Halves = std::uint16_t __attribute__((vector_size(16)));

constexpr std::uint32_t lowBytes = 0x00FF00FF;
constexpr std::uint32_t highBytes = 0xFF00FF00;
constexpr std::uint32_t opaque = 0xFF000000;

[[gnu::always_inline]] inline Lanes load(const std::uint32_t* pixels) {
  Lanes lanes;
  std::memcpy(&lanes, pixels, sizeof lanes);
  return lanes;
}

[[gnu::always_inline]] inline void store(std::uint32_t* pixels, Lanes lanes) {
  std::memcpy(pixels, &lanes, sizeof lanes);
}

[[gnu::always_inline]] inline Halves halves(Lanes lanes) {
  return reinterpret_cast<Halves>(lanes);
}

[[gnu::always_inline]] inline Lanes lanes(Halves halves) {
  return reinterpret_cast<Lanes>(halves);
}

/// A weight below 65536 in each lane, in both of its halves.
[[gnu::always_inline]] inline Halves spread(Lanes weights) {
  return halves(weights | weights << 16);
}

/// The lanes as two halves of 64 bits, which leave a register in two steps rather than four.
using Pairs = std::uint64_t __attribute__((vector_size(16)));

[[gnu::always_inline]] inline bool allClear(Lanes pixels) {
  const Pairs alpha = reinterpret_cast<Pairs>(pixels & opaque);
  return (alpha[0] | alpha[1]) == 0;
}

[[gnu::always_inline]] inline bool allOpaque(Lanes pixels) {
  const Pairs alpha = reinterpret_cast<Pairs>(pixels & opaque);
  return (alpha[0] & alpha[1]) == (std::uint64_t{opaque} << 32 | opaque);
}

/// The means of four neighbours each, weighted by the fractions of the points, in 256ths.
[[gnu::always_inline]] inline Lanes bilinear(Lanes topLeft, Lanes topRight, Lanes bottomLeft,
                                             Lanes bottomRight, Lanes fx, Lanes fy) {
  const Lanes bottomRightWeight = lanes(halves(fx) * halves(fy)) >> 8;
  const Halves wBottomRight = spread(bottomRightWeight);
  const Halves wTopRight = spread(fx - bottomRightWeight);
  const Halves wBottomLeft = spread(fy - bottomRightWeight);
  const Halves wTopLeft = spread(256 - fx - fy + bottomRightWeight);
  const auto sum = [&](auto part) {
    return halves(part(topLeft)) * wTopLeft + halves(part(topRight)) * wTopRight +
           halves(part(bottomLeft)) * wBottomLeft + halves(part(bottomRight)) * wBottomRight;
  };
  const Halves redBlue = sum([](Lanes p) { return p & lowBytes; });
  const Halves alphaGreen = sum([](Lanes p) { return p >> 8 & lowBytes; });
  return lanes(redBlue >> 8) | (lanes(alphaGreen) & highBytes);
}

/// Source and target, each scaled by its weight from 0 to 256; the weights sum to 256.
[[gnu::always_inline]] inline Lanes mix(Lanes source, Lanes target, Lanes weight) {
  const Halves forSource = spread(weight);
  const Halves forTarget = spread(256 - weight);
  const Halves redBlue =
      halves(source & lowBytes) * forSource + halves(target & lowBytes) * forTarget;
  const Halves alphaGreen =
      halves(source >> 8 & lowBytes) * forSource + halves(target >> 8 & lowBytes) * forTarget;
  return lanes(redBlue >> 8) | (lanes(alphaGreen) & highBytes);
}

/// The target with the source's colour, scaled by the weight, added; each channel stops at 255.
[[gnu::always_inline]] inline Lanes brighten(Lanes source, Lanes target, Lanes weight) {
  const Halves by = spread(weight);
  const auto add = [&](Lanes sourcePart, Lanes targetPart) {
    const Halves sum = halves(targetPart) + (halves(sourcePart) * by >> 8);
    return lanes(sum > 255 ? 255 : sum);
  };
  const Lanes redBlue = add(source & lowBytes, target & lowBytes);
  const Lanes green = add(source >> 8 & 0xFF, target >> 8 & 0xFF);
  return (target & opaque) | redBlue | green << 8;
}

/// Multiplies colours and opacity as a look says.
struct Modulation {
  /// Each from 0 to 256.
  Modulation(unsigned alpha, unsigned red, unsigned green, unsigned blue, bool tinted)
      : alpha(static_cast<std::uint16_t>(alpha)),
        redBlue(spreadPair(blue, red)),
        alphaGreen(spreadPair(green, 256)),
        tinted(tinted) {}

  /// Whether it leaves pixels as they are.
  bool isPlain() const { return alpha == 256 && !tinted; }

  /// Weights from 0 to 256 for sources of these alphas.
  [[gnu::always_inline]] Lanes weight(Lanes pixels) const {
    const Lanes scaled = lanes(halves(pixels >> 24) * alpha) >> 8;
    return scaled + (scaled >> 7);
  }

  [[gnu::always_inline]] Lanes tint(Lanes pixels) const {
    const Halves scaledRedBlue = halves(pixels & lowBytes) * redBlue >> 8;
    const Halves scaledAlphaGreen = halves(pixels >> 8 & lowBytes) * alphaGreen;
    return lanes(scaledRedBlue) | (lanes(scaledAlphaGreen) & highBytes);
  }

  std::uint16_t alpha;
  Halves redBlue;     ///< Blue then red, in 256ths.
  Halves alphaGreen;  ///< Green then alpha.
  bool tinted;

private:
  static Halves spreadPair(unsigned low, unsigned high) {
    const auto l = static_cast<std::uint16_t>(low);
    const auto h = static_cast<std::uint16_t>(high);
    return Halves{l, h, l, h, l, h, l, h};
  }
};

}  // namespace platform::raster::four

#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/scene/Geometry.h"

/// Lays pixels onto pixels in memory, for screens that have no graphics card to do it.
namespace platform::raster {

/// Rows of 0xAARRGGBB pixels, alpha not premultiplied, that lie `pitch` pixels apart.
template <typename Pixel>
struct Rows {
  Pixel* pixels = nullptr;
  int width = 0;
  int height = 0;
  int pitch = 0;

  Pixel* row(int y) const { return pixels + static_cast<std::ptrdiff_t>(y) * pitch; }
};

using Target = Rows<std::uint32_t>;
using Source = Rows<const std::uint32_t>;

/// A box of whole pixels.
struct Box {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  int right() const { return x + width; }
  int bottom() const { return y + height; }
  bool isEmpty() const { return width <= 0 || height <= 0; }
  Box intersection(const Box& other) const;
};

enum class Blend {
  Replace,  ///< The source's colour, as opaque.
  Over,     ///< The source as far as it is opaque, the target beneath.
  Add,      ///< The source's light, as far as it is opaque, added to the target.
};

/// How the source meets the target: its colour and opacity are multiplied by these first.
struct Look {
  Blend blend = Blend::Over;
  std::uint8_t alpha = 255;
  Color tint;
};

/// The whole pixels that a box at the origin touches once transformed.
Box boundsOf(const Transform& transform, Size size);

/// Draws the source through an affine map from its pixels to the target's, filtered linearly,
/// on the target's pixels within the clip whose centres the map covers.
void drawMapped(const Source& source, const Transform& toTarget, const Target& target, Box clip,
                const Look& look);

struct Corner {
  int x = 0;
  int y = 0;
};

/// Lays the source pixel for pixel on the target within the clip, its corner there.
void copy(const Source& source, Corner corner, const Target& target, Box clip, const Look& look);

/// Lays one colour on a box of the target.
void fill(Color color, Box box, const Target& target, const Look& look);

}  // namespace platform::raster

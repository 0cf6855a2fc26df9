#pragma once

#include "platform/sdl/Sdl.h"

namespace platform::sdl {

/// A bitmap made ready for drawing, which any thread can do.
struct PreparedBitmap {
  explicit PreparedBitmap(Bitmap whole)
      : bitmap(std::move(whole)), area(bitmap.visibleArea()), opaque(bitmap.isOpaque()) {}

  Bitmap bitmap;
  Bitmap::Area area;
  bool opaque;
};

/// The visible part of a bitmap, held as the canvas that made it draws it: clear margins would
/// cost memory and fill time.
struct Sprite {
  explicit Sprite(const PreparedBitmap& source)
      : width(source.bitmap.width),
        height(source.bitmap.height),
        area(source.area),
        opaque(source.opaque) {}
  Sprite(const Sprite&) = delete;
  Sprite& operator=(const Sprite&) = delete;
  virtual ~Sprite() = default;

  int width;
  int height;
  Bitmap::Area area;
  bool opaque;
};

}  // namespace platform::sdl

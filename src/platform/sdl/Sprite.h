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

/// The visible part of a bitmap as a texture: clear margins would cost memory and fill time.
struct Sprite {
  Sprite(SDL_Renderer& renderer, const PreparedBitmap& source)
      : texture(
            check(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                    source.area.width, source.area.height),
                  "cannot make a texture")),
        width(source.bitmap.width),
        height(source.bitmap.height),
        area(source.area),
        opaque(source.opaque) {
    SDL_UpdateTexture(texture.get(), nullptr, source.bitmap.row(area.y) + area.x, width * 4);
  }

  Texture texture;
  int width;
  int height;
  Bitmap::Area area;
  bool opaque;
};

}  // namespace platform::sdl

/*
 * Gives SDL's resources owners that free them, turns its failures into exceptions, and passes
 * pixels between bitmaps and surfaces.
 */
#pragma once

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "platform/Handle.h"
#include "platform/picture/Bitmap.h"

namespace platform::sdl {

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;
using Texture = Handle<SDL_Texture, SDL_DestroyTexture>;
using RendererHandle = Handle<SDL_Renderer, SDL_DestroyRenderer>;

// Follows SDL's convention that a negative status means failure; the overload for pointers maps
// null to -1.
inline void check(int status, const std::string& failure) {
  if (status < 0) throw std::runtime_error(failure + ": " + SDL_GetError());
}

template <typename Resource>
Resource* check(Resource* made, const std::string& failure) {
  check(made ? 0 : -1, failure);
  return made;
}

/// A surface that works on the bitmap's own pixels.
inline Surface surfaceOver(Bitmap& bitmap) {
  // The surface borrows the pixels, so the bitmap must outlive it and keep its storage.
  return Surface(
      check(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height,
                                               32, bitmap.width * 4, SDL_PIXELFORMAT_ARGB8888),
            "cannot make a surface"));
}

inline Bitmap bitmapOf(SDL_Surface& surface) {
  Bitmap bitmap(surface.w, surface.h);
  // Otherwise the surface could be blended onto the new bitmap, which would alter its colours and
  // alpha.
  SDL_SetSurfaceBlendMode(&surface, SDL_BLENDMODE_NONE);
  check(SDL_BlitSurface(&surface, nullptr, surfaceOver(bitmap).get(), nullptr),
        "cannot convert a surface");
  return bitmap;
}

}  // namespace platform::sdl

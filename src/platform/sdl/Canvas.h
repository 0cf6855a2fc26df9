#pragma once

#include <memory>

#include "platform/raster/Blit.h"
#include "platform/sdl/Sprite.h"

namespace platform::sdl {

/// What a renderer draws on: a graphics card through an SDL renderer, or pixels in memory.
/// It draws only the sprites that it has made itself.
class Canvas {
public:
  virtual ~Canvas() = default;

  virtual std::unique_ptr<const Sprite> makeSprite(const PreparedBitmap& bitmap) = 0;

  virtual void clear() = 0;
  /// Nothing is drawn outside this box until it is set again.
  virtual void setClip(const SDL_Rect& clip) = 0;

  /// Copies the visible part of the sprite pixel for pixel, with the sprite's corner there.
  virtual void copy(const Sprite& sprite, SDL_Point corner, const raster::Look& look) = 0;
  /// Draws the sprite through a map from its pixels to the canvas's, filtered.
  virtual void copyMapped(const Sprite& sprite, const Transform& toPixels,
                          const raster::Look& look) = 0;
  virtual void fill(const SDL_Rect& box, Color color, const raster::Look& look) = 0;
  /// Ends the frame: what was asked since it was cleared is drawn by the time this returns.
  virtual void finish() = 0;
};

}  // namespace platform::sdl

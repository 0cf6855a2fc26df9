#pragma once

#include "platform/raster/Bands.h"
#include "platform/sdl/Canvas.h"

namespace platform::sdl {

/// Draws on 32-bit pixels in memory, as a screen without a graphics card needs. Large drawings are
/// shared out among threads.
class SurfaceCanvas final : public Canvas {
public:
  /// The target holds 32-bit pixels as 0xAARRGGBB or 0xXXRRGGBB, and lives while drawn on.
  void retarget(SDL_Surface& target);

  std::unique_ptr<const Sprite> makeSprite(const PreparedBitmap& bitmap) override;
  void clear() override;
  void setClip(const SDL_Rect& clip) override;
  void copy(const Sprite& sprite, SDL_Point corner, const raster::Look& look) override;
  void copyMapped(const Sprite& sprite, const Transform& toPixels,
                  const raster::Look& look) override;
  void fill(const SDL_Rect& box, Color color, const raster::Look& look) override;

  /// Whether the surface's pixels are of a kind that this canvas can draw on.
  static bool canDrawOn(const SDL_Surface& surface);

private:
  raster::Target pixels() const;

  SDL_Surface* surface = nullptr;
  raster::Box clip;
  raster::Bands bands;
};

}  // namespace platform::sdl

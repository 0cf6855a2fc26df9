#pragma once

#include <variant>
#include <vector>

#include "platform/raster/Bands.h"
#include "platform/sdl/Canvas.h"

namespace platform::sdl {

/// Draws on 32-bit pixels in memory, as a screen without a graphics card needs. It puts each
/// frame's drawings off until the frame is finished, then shares the screen out among threads a
/// band of rows at a time, each drawing all that lies in its band: one handover a frame, and the
/// rows of a band stay in the cache from the first drawing to the last.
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
  void finish() override;

  /// Whether the surface's pixels are of a kind that this canvas can draw on.
  static bool canDrawOn(const SDL_Surface& surface);

private:
  struct Copy {
    raster::Source source;
    raster::Corner corner;
  };
  struct Mapped {
    raster::Source source;
    Transform toPixels;
  };
  /// A drawing waiting for the frame to finish, and the pixels that it may touch.
  struct Drawing {
    raster::Box box;
    raster::Look look;
    std::variant<Copy, Mapped, Color> what;

    void drawWithin(raster::Box band, const raster::Target& target) const;
  };

  void add(raster::Box box, const raster::Look& look, std::variant<Copy, Mapped, Color> what);
  raster::Target pixels() const;

  SDL_Surface* surface = nullptr;
  raster::Box clip;
  std::vector<Drawing> drawings;
  raster::Bands bands;
};

}  // namespace platform::sdl

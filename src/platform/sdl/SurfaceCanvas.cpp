#include "platform/sdl/SurfaceCanvas.h"

#include <algorithm>

namespace platform::sdl {
namespace {

raster::Target pixelsOf(SDL_Surface& surface) {
  return {static_cast<std::uint32_t*>(surface.pixels), surface.w, surface.h, surface.pitch / 4};
}

/// The visible part of a bitmap, held as plain pixels.
struct SurfaceSprite final : Sprite {
  explicit SurfaceSprite(const PreparedBitmap& source)
      : Sprite(source), visible(area.width, area.height) {
    for (int y = 0; y < area.height; ++y) {
      const std::uint32_t* from = source.bitmap.row(area.y + y) + area.x;
      std::copy(from, from + area.width, visible.row(y));
    }
  }

  raster::Source pixels() const {
    return {visible.pixels.data(), visible.width, visible.height, visible.width};
  }

  Bitmap visible;
};

const SurfaceSprite& surfaceOf(const Sprite& sprite) {
  return static_cast<const SurfaceSprite&>(sprite);
}

raster::Box boxOf(const SDL_Rect& rect) {
  return {rect.x, rect.y, rect.w, rect.h};
}

}  // namespace

bool SurfaceCanvas::canDrawOn(const SDL_Surface& surface) {
  const Uint32 format = surface.format->format;
  return format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888;
}

void SurfaceCanvas::retarget(SDL_Surface& target) {
  surface = &target;
  clip = {0, 0, target.w, target.h};
}

std::unique_ptr<const Sprite> SurfaceCanvas::makeSprite(const PreparedBitmap& bitmap) {
  return std::make_unique<SurfaceSprite>(bitmap);
}

void SurfaceCanvas::clear() {
  raster::Look replace;
  replace.blend = raster::Blend::Replace;
  bands.draw({0, 0, surface->w, surface->h}, [&](raster::Box band) {
    raster::fill({0, 0, 0}, band, pixels(), replace);
  });
}

void SurfaceCanvas::setClip(const SDL_Rect& box) {
  clip = boxOf(box).intersection({0, 0, surface->w, surface->h});
}

void SurfaceCanvas::copy(const Sprite& sprite, SDL_Point corner, const raster::Look& look) {
  const raster::Source source = surfaceOf(sprite).pixels();
  const raster::Box place{corner.x + sprite.area.x, corner.y + sprite.area.y, source.width,
                          source.height};
  bands.draw(clip.intersection(place), [&](raster::Box band) {
    raster::copy(source, {place.x, place.y}, pixels(), band, look);
  });
}

void SurfaceCanvas::copyMapped(const Sprite& sprite, const Transform& toPixels,
                               const raster::Look& look) {
  const raster::Source source = surfaceOf(sprite).pixels();
  const Transform areaToPixels =
      toPixels * Transform::translation({1.0 * sprite.area.x, 1.0 * sprite.area.y});
  const raster::Box drawn =
      clip.intersection(raster::boundsOf(areaToPixels, {1.0 * source.width, 1.0 * source.height}));
  // Reading a pixel between four takes several times as long as copying one.
  constexpr int costOfMapping = 4;
  bands.draw(
      drawn,
      [&](raster::Box band) { raster::drawMapped(source, areaToPixels, pixels(), band, look); },
      costOfMapping);
}

void SurfaceCanvas::fill(const SDL_Rect& box, Color color, const raster::Look& look) {
  bands.draw(boxOf(box).intersection(clip),
             [&](raster::Box band) { raster::fill(color, band, pixels(), look); });
}

raster::Target SurfaceCanvas::pixels() const {
  return pixelsOf(*surface);
}

}  // namespace platform::sdl

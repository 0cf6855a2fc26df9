/*
 * Records a frame as a list of drawings, each already cut to the clip, and replays the list band
 * by band in finish. A retarget must come first, since clipping and clearing need the surface. The
 * list points into the pixels of the sprites, so these must live until finish returns.
 */
#include "platform/sdl/SurfaceCanvas.h"

#include <algorithm>

namespace platform::sdl {
namespace {

raster::Target pixelsOf(SDL_Surface& surface) {
  // SDL gives the pitch in bytes, and the target counts it in pixels of four bytes.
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
  // The cast is unchecked and relies on the rule that a canvas draws only the sprites it has made.
  return static_cast<const SurfaceSprite&>(sprite);
}

raster::Box boxOf(const SDL_Rect& rect) {
  return {rect.x, rect.y, rect.w, rect.h};
}

}  // namespace

bool SurfaceCanvas::canDrawOn(const SDL_Surface& surface) {
  const Uint32 format = surface.format->format;
  // Both formats keep red, green and blue in the same bits and differ only in the top byte.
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
  // Drops what an exception may have left from an unfinished frame, whose sprites may be gone by
  // now. The black box covers the whole surface, whatever the clip.
  drawings.clear();
  add({0, 0, surface->w, surface->h}, {raster::Blend::Replace, 255, {}}, Color{0, 0, 0});
}

void SurfaceCanvas::setClip(const SDL_Rect& box) {
  clip = boxOf(box).intersection({0, 0, surface->w, surface->h});
}

void SurfaceCanvas::copy(const Sprite& sprite, SDL_Point corner, const raster::Look& look) {
  const raster::Source source = surfaceOf(sprite).pixels();
  // The corner is that of the whole bitmap, margins included. With the corner at 100 and 12 clear
  // columns on the left, the copy starts at 112.
  const raster::Corner place{corner.x + sprite.area.x, corner.y + sprite.area.y};
  add(clip.intersection({place.x, place.y, source.width, source.height}), look,
      Copy{source, place});
}

void SurfaceCanvas::copyMapped(const Sprite& sprite, const Transform& toPixels,
                               const raster::Look& look) {
  const raster::Source source = surfaceOf(sprite).pixels();
  // The source starts at the visible part, so its pixels are first shifted to their place in the
  // whole bitmap.
  const Transform areaToPixels =
      toPixels * Transform::translation({1.0 * sprite.area.x, 1.0 * sprite.area.y});
  add(clip.intersection(raster::boundsOf(areaToPixels, {1.0 * source.width, 1.0 * source.height})),
      look, Mapped{source, areaToPixels});
}

void SurfaceCanvas::fill(const SDL_Rect& box, Color color, const raster::Look& look) {
  add(boxOf(box).intersection(clip), look, color);
}

void SurfaceCanvas::finish() {
  const raster::Target target = pixels();
  bands.draw({0, 0, target.width, target.height}, [&](raster::Box band) {
    // Each band goes through the list in the order of the calls, so later drawings cover earlier
    // ones just as if drawn at once.
    for (const Drawing& drawing : drawings) drawing.drawWithin(band, target);
  });
  drawings.clear();
}

void SurfaceCanvas::add(raster::Box box, const raster::Look& look,
                        std::variant<Copy, Mapped, Color> what) {
  // What lies wholly outside the clip is dropped here and costs the bands nothing.
  if (!box.isEmpty()) drawings.push_back({box, look, what});
}

void SurfaceCanvas::Drawing::drawWithin(raster::Box band, const raster::Target& target) const {
  const raster::Box part = box.intersection(band);
  if (part.isEmpty()) return;
  if (const auto* copied = std::get_if<Copy>(&what)) {
    raster::copy(copied->source, copied->corner, target, part, look);
  } else if (const auto* mapped = std::get_if<Mapped>(&what)) {
    raster::drawMapped(mapped->source, mapped->toPixels, target, part, look);
  } else {
    raster::fill(std::get<Color>(what), part, target, look);
  }
}

raster::Target SurfaceCanvas::pixels() const {
  return pixelsOf(*surface);
}

}  // namespace platform::sdl

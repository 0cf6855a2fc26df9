/*
 * Passes drawings straight to an SDL renderer, with each sprite's visible part held in a texture.
 * Blend mode, alpha and tint are state that SDL keeps on the texture, or on the renderer for
 * filled boxes, so they are set anew before each drawing. The renderer must outlive the canvas and
 * its sprites.
 */
#include "platform/sdl/TextureCanvas.h"

namespace platform::sdl {
namespace {

struct TextureSprite final : Sprite {
  TextureSprite(SDL_Renderer& renderer, const PreparedBitmap& source)
      : Sprite(source),
        texture(check(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888,
                                        SDL_TEXTUREACCESS_STATIC, area.width, area.height),
                      "cannot make a texture")) {
    // Reading starts at the visible corner, but the step from row to row is that of the whole
    // bitmap.
    SDL_UpdateTexture(texture.get(), nullptr, source.bitmap.row(area.y) + area.x, width * 4);
  }

  Texture texture;
};

SDL_BlendMode blendModeOf(raster::Blend blend) {
  switch (blend) {
    case raster::Blend::Replace: return SDL_BLENDMODE_NONE;
    case raster::Blend::Over: return SDL_BLENDMODE_BLEND;
    case raster::Blend::Add: return SDL_BLENDMODE_ADD;
  }
  return SDL_BLENDMODE_BLEND;
}

SDL_Texture* prepared(const Sprite& sprite, const raster::Look& look) {
  SDL_Texture* texture = static_cast<const TextureSprite&>(sprite).texture.get();
  SDL_SetTextureBlendMode(texture, blendModeOf(look.blend));
  SDL_SetTextureAlphaMod(texture, look.alpha);
  SDL_SetTextureColorMod(texture, look.tint.red, look.tint.green, look.tint.blue);
  return texture;
}

}  // namespace

TextureCanvas::TextureCanvas(SDL_Renderer& target) : renderer(target) {
  // SDL settles a texture's filtering as it creates it, so the hint must come before the first
  // sprite.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
}

std::unique_ptr<const Sprite> TextureCanvas::makeSprite(const PreparedBitmap& bitmap) {
  return std::make_unique<TextureSprite>(renderer, bitmap);
}

void TextureCanvas::clear() {
  SDL_RenderSetClipRect(&renderer, nullptr);
  SDL_SetRenderDrawColor(&renderer, 0, 0, 0, 255);
  SDL_RenderClear(&renderer);
}

void TextureCanvas::setClip(const SDL_Rect& clip) {
  SDL_RenderSetClipRect(&renderer, &clip);
}

void TextureCanvas::copy(const Sprite& sprite, SDL_Point corner, const raster::Look& look) {
  const SDL_Rect place{corner.x + sprite.area.x, corner.y + sprite.area.y, sprite.area.width,
                       sprite.area.height};
  SDL_RenderCopy(&renderer, prepared(sprite, look), nullptr, &place);
}

/// Scales, mirrors and turns the sprite. SDL cannot shear, and no clip needs it.
void TextureCanvas::copyMapped(const Sprite& sprite, const Transform& toPixels,
                               const raster::Look& look) {
  const Bitmap::Area& area = sprite.area;
  // SDL takes a size, an angle and a flip instead of a matrix, so they are worked out here. The
  // determinant is the growth in area: a turn that doubles the width and triples the height has 6,
  // and 6 / 2 gives the 3 for the height.
  const double scaleX = std::hypot(toPixels.a, toPixels.b);
  const double width = area.width * scaleX;
  // Also keeps a scale of zero from reaching the division below.
  if (width < 1) return;
  const double height = area.height * std::abs(toPixels.determinant()) / scaleX;
  if (height < 1) return;

  const bool mirrored = toPixels.determinant() < 0;
  // SDL flips before it turns, so the flip is taken out of the angle. A plain left-right mirror
  // then has an angle of 0, and a top-bottom mirror becomes that flip with a half turn.
  const double sign = mirrored ? -1 : 1;
  const double degrees = std::atan2(sign * toPixels.b, sign * toPixels.a) * 180 / std::numbers::pi;
  // The centre is the one point that SDL's turn leaves in place, so the rectangle is laid around
  // it.
  const Point centre = toPixels.apply(Point{area.x + area.width / 2.0, area.y + area.height / 2.0});
  const SDL_FRect place{static_cast<float>(centre.x - width / 2),
                        static_cast<float>(centre.y - height / 2), static_cast<float>(width),
                        static_cast<float>(height)};
  SDL_RenderCopyExF(&renderer, prepared(sprite, look), nullptr, &place, degrees, nullptr,
                    mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void TextureCanvas::fill(const SDL_Rect& box, Color color, const raster::Look& look) {
  // There is no texture to tint here, so the tint goes into the colour.
  const Color tinted = color * look.tint;
  SDL_SetRenderDrawBlendMode(&renderer, blendModeOf(look.blend));
  SDL_SetRenderDrawColor(&renderer, tinted.red, tinted.green, tinted.blue, look.alpha);
  SDL_RenderFillRect(&renderer, &box);
}

}  // namespace platform::sdl

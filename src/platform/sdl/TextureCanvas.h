#pragma once

#include "platform/sdl/Canvas.h"

namespace platform::sdl {

/// Draws through an SDL renderer, which a graphics card does fastest.
class TextureCanvas final : public Canvas {
public:
  explicit TextureCanvas(SDL_Renderer& target);

  std::unique_ptr<const Sprite> makeSprite(const PreparedBitmap& bitmap) override;
  void clear() override;
  void setClip(const SDL_Rect& clip) override;
  void copy(const Sprite& sprite, SDL_Point corner, const raster::Look& look) override;
  void copyMapped(const Sprite& sprite, const Transform& toPixels,
                  const raster::Look& look) override;
  void fill(const SDL_Rect& box, Color color, const raster::Look& look) override;
  /// The renderer draws each thing as it is asked, and shows it on presenting.
  void finish() override {}

private:
  SDL_Renderer& renderer;
};

}  // namespace platform::sdl

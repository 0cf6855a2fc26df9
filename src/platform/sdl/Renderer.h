#pragma once

#include <vector>

#include "platform/scene/Stage.h"
#include "platform/sdl/PictureCache.h"
#include "platform/sdl/Typesetter.h"

namespace platform::sdl {

/// Draws a stage on a canvas, be that a window's or one in memory.
class Renderer final : private Painter {
public:
  Renderer(Canvas& target, const std::filesystem::path& assetFolder);

  /// Draws a screen of this size, mapped onto the canvas's pixels. The rest is black.
  void draw(Stage& stage, Size screen, const Transform& toPixels);

private:
  using TextKey = std::tuple<std::string, TextStyle, int, int>;

  void drawPicture(const std::string& name, Size box, const PaintState& state) override;
  void drawText(const TextContent& text, Size box, const PaintState& state) override;
  void fill(Color color, Size box, const PaintState& state) override;
  void pushMask(Size box, const PaintState& state) override;
  void popMask() override;

  void loadCast(Stage& stage, const Transform& toPixels);
  void drawSprite(const Sprite& sprite, Rect box, const PaintState& state);

  Canvas& canvas;
  PictureCache pictures;
  Typesetter typesetter;
  std::unique_ptr<const Sprite> white;
  std::pair<int, double> loadedCast{-1, 0};  ///< The stage's cast number, and the scale.
  std::vector<SDL_Rect> masks;

  /// A text is kept for as long as every frame draws it.
  std::map<TextKey, std::unique_ptr<const Sprite>> texts;
  std::map<TextKey, std::unique_ptr<const Sprite>> textsOfLastFrame;
};

}  // namespace platform::sdl

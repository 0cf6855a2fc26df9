/*
 * Draws a stage by letting it call back into this painter, which turns each call into sprites and
 * boxes on the canvas. When the cast or the scale changes, the pictures no longer wanted are
 * released and the new ones requested before drawing starts. A stack of masks limits what is
 * drawn, with the screen itself at the bottom. Rendered texts pass from one frame to the next as
 * long as they are drawn.
 */
#include "platform/sdl/Renderer.h"

#include <utility>

namespace platform::sdl {
namespace {

/// Draws nothing, but asks for each picture that is in sight.
class PictureRequester final : public Painter {
public:
  explicit PictureRequester(PictureCache& cache) : pictures(cache) {}

  void drawPicture(const std::string& name, Size box, const PaintState& state) override {
    pictures.request(PictureKey::of(name, box, state.restScale));
  }
  void drawText(const TextContent&, Size, const PaintState&) override {}
  void fill(Color, Size, const PaintState&) override {}
  void pushMask(Size, const PaintState&) override {}
  void popMask() override {}

private:
  PictureCache& pictures;
};

PreparedBitmap whitePixel() {
  Bitmap bitmap(1, 1);
  bitmap.pixels[0] = 0xFFFFFFFF;
  return PreparedBitmap(std::move(bitmap));
}

// Halves go up for negative values too: 2.5 gives 3 and -2.5 gives -2. Rounding thus doesn't
// change direction at zero.
int nearest(double value) {
  return static_cast<int>(std::floor(value + 0.5));
}

SDL_Rect wholePixels(Rect rect) {
  const int x = nearest(rect.x);
  const int y = nearest(rect.y);
  return {x, y, nearest(rect.x + rect.width) - x, nearest(rect.y + rect.height) - y};
}

/// Whether the sprite can be copied pixel for pixel, which is both sharp and fast.
bool isAtRest(const Sprite& sprite, const Transform& toPixels) {
  // The most, in pixels, that the far edge may stray if the scale is ignored. At a factor of 1.001
  // a sprite 400 wide strays by 0.4 and is copied; at 1.002 it strays by 0.8 and is mapped.
  constexpr double tolerance = 0.75;
  return toPixels.b == 0 && toPixels.c == 0 &&
         std::abs(toPixels.a - 1) * sprite.width < tolerance &&
         std::abs(toPixels.d - 1) * sprite.height < tolerance;
}

// Replace is chosen only where nothing beneath could show through: an opaque source at full alpha.
// An alpha of 0.5 becomes 128 and needs Over. Additive drawing overrides both.
raster::Look lookOf(bool opaque, const PaintState& state) {
  const auto alpha = static_cast<Uint8>(nearest(255 * state.alpha));
  const raster::Blend cover = opaque && alpha == 255 ? raster::Blend::Replace : raster::Blend::Over;
  return {state.additive ? raster::Blend::Add : cover, alpha, state.tint};
}

/// Whether the transform only moves, stretches and mirrors, so that a box stays upright.
bool isUpright(const Transform& toPixels) {
  return toPixels.b == 0 && toPixels.c == 0;
}

}  // namespace

Renderer::Renderer(Canvas& target, const std::filesystem::path& assetFolder)
    : canvas(target),
      pictures(target, assetFolder / "pictures"),
      typesetter(assetFolder / "fonts"),
      white(target.makeSprite(whitePixel())) {}

void Renderer::draw(Stage& stage, Size screen, const Transform& toPixels) {
  loadCast(stage, toPixels);
  canvas.clear();

  // Texts that the last frame did not take over are destroyed here.
  textsOfLastFrame = std::exchange(texts, {});
  // This bottom mask is never popped by a matching pair of pushMask and popMask, so masks.back()
  // stays valid throughout the drawing.
  masks = {wholePixels(toPixels.apply(screen))};
  canvas.setClip(masks.back());
  stage.draw(*this, toPixels);
  canvas.finish();
}

void Renderer::loadCast(Stage& stage, const Transform& toPixels) {
  const std::pair cast{stage.cast(), toPixels.a};
  if (std::exchange(loadedCast, cast) == cast) return;
  const std::set<PictureKey> wanted = picturesOf(stage, {toPixels.a, toPixels.d});
  pictures.keepOnly(wanted);
  // A trial run of the stage queues what is in sight first, since the loaders serve requests in
  // order. The loop below adds the rest of the cast, and request ignores the keys it already has.
  PictureRequester inSightFirst(pictures);
  stage.draw(inSightFirst, toPixels);
  for (const PictureKey& key : wanted) pictures.request(key);
}

void Renderer::drawPicture(const std::string& name, Size box, const PaintState& state) {
  drawSprite(pictures.get(PictureKey::of(name, box, state.restScale)),
             {0, 0, box.width, box.height}, state);
}

void Renderer::drawText(const TextContent& text, Size box, const PaintState& state) {
  const Point scale = state.restScale;
  const int width = std::max(1, nearest(box.width * scale.x));
  const int height = std::max(1, nearest(box.height * scale.y));
  const TextKey key{text.text, text.style, width, height};
  // Moves the finished sprite over without rendering it again. If the text is new, or was already
  // drawn in this frame, extract returns an empty node and the insertion does nothing.
  texts.insert(textsOfLastFrame.extract(key));
  if (!texts.contains(key)) {
    texts.try_emplace(
        key, canvas.makeSprite(PreparedBitmap(typesetter.set(text, width, height, scale.y))));
  }
  const Sprite& sprite = *texts.at(key);
  // The typesetter adds margins above and below, so the sprite can be taller than the box and is
  // centred on it. With a scale of 2, a box 40 high and a sprite of 100 pixels, it is drawn 50
  // high from -5.
  const double drawnHeight = sprite.height / scale.y;
  drawSprite(sprite, {0, (box.height - drawnHeight) / 2, box.width, drawnHeight}, state);
}

void Renderer::fill(Color color, Size box, const PaintState& state) {
  if (SDL_RectEmpty(&masks.back())) return;
  if (isUpright(state.transform)) {
    canvas.fill(wholePixels(state.transform.apply(box)), color, lookOf(true, state));
    return;
  }
  // A turned box is no SDL_Rect, so the white pixel is stretched over it and takes its colour from
  // the tint.
  PaintState tinted = state;
  tinted.tint = state.tint * color;
  drawSprite(*white, {0, 0, box.width, box.height}, tinted);
}

void Renderer::pushMask(Size box, const PaintState& state) {
  const SDL_Rect wanted = wholePixels(state.transform.apply(box));
  SDL_Rect mask{};
  // Boxes that do not overlap leave an empty mask, which fill and drawSprite check before they
  // draw.
  if (!SDL_IntersectRect(&wanted, &masks.back(), &mask)) mask = {};
  masks.push_back(mask);
  canvas.setClip(mask);
}

void Renderer::popMask() {
  masks.pop_back();
  canvas.setClip(masks.back());
}

void Renderer::drawSprite(const Sprite& sprite, Rect box, const PaintState& state) {
  if (SDL_RectEmpty(&masks.back())) return;
  const raster::Look look = lookOf(sprite.opaque, state);
  // Read from right to left: sprite pixels are scaled to the box, moved to its corner, then mapped
  // to the canvas. A sprite 200 wide in a box of 100 under a scale of 2 comes out at a factor of
  // 1, and so is copied unfiltered.
  const Transform toPixels =
      state.transform * Transform::translation({box.x, box.y}) *
      Transform::scaling(box.width / sprite.width, box.height / sprite.height);
  if (isAtRest(sprite, toPixels)) {
    canvas.copy(sprite, {nearest(toPixels.tx), nearest(toPixels.ty)}, look);
  } else {
    canvas.copyMapped(sprite, toPixels, look);
  }
}

}  // namespace platform::sdl

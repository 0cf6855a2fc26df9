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
  constexpr double tolerance = 0.75;
  return toPixels.b == 0 && toPixels.c == 0 &&
         std::abs(toPixels.a - 1) * sprite.width < tolerance &&
         std::abs(toPixels.d - 1) * sprite.height < tolerance;
}

void setLook(const Sprite& sprite, const PaintState& state) {
  SDL_Texture* texture = sprite.texture.get();
  const auto alpha = static_cast<Uint8>(nearest(255 * state.alpha));
  const SDL_BlendMode cover =
      sprite.opaque && alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  SDL_SetTextureBlendMode(texture, state.additive ? SDL_BLENDMODE_ADD : cover);
  SDL_SetTextureAlphaMod(texture, alpha);
  SDL_SetTextureColorMod(texture, state.tint.red, state.tint.green, state.tint.blue);
}

/// Scales, mirrors and turns the sprite. SDL cannot shear, and no clip needs it.
void copyPosed(SDL_Renderer& renderer, const Sprite& sprite, const Transform& toPixels) {
  const Bitmap::Area& area = sprite.area;
  const double scaleX = std::hypot(toPixels.a, toPixels.b);
  const double width = area.width * scaleX;
  if (width < 1) return;
  const double height = area.height * std::abs(toPixels.determinant()) / scaleX;
  if (height < 1) return;

  const bool mirrored = toPixels.determinant() < 0;
  const double sign = mirrored ? -1 : 1;
  const double degrees = std::atan2(sign * toPixels.b, sign * toPixels.a) * 180 / std::numbers::pi;
  const Point centre = toPixels.apply(Point{area.x + area.width / 2.0, area.y + area.height / 2.0});
  const SDL_FRect place{static_cast<float>(centre.x - width / 2),
                        static_cast<float>(centre.y - height / 2), static_cast<float>(width),
                        static_cast<float>(height)};
  SDL_RenderCopyExF(&renderer, sprite.texture.get(), nullptr, &place, degrees, nullptr,
                    mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

}  // namespace

Renderer::Renderer(SDL_Renderer& target, const std::filesystem::path& assetFolder)
    : renderer(target),
      pictures(target, assetFolder / "pictures"),
      typesetter(assetFolder / "fonts"),
      white(target, whitePixel()) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
}

void Renderer::draw(Stage& stage, Size screen, const Transform& toPixels) {
  loadCast(stage, toPixels);
  SDL_SetRenderDrawColor(&renderer, 0, 0, 0, 255);
  SDL_RenderClear(&renderer);

  textsOfLastFrame = std::exchange(texts, {});
  masks = {wholePixels(toPixels.apply(screen))};
  SDL_RenderSetClipRect(&renderer, &masks.back());
  stage.draw(*this, toPixels);
  SDL_RenderSetClipRect(&renderer, nullptr);
}

void Renderer::loadCast(Stage& stage, const Transform& toPixels) {
  const std::pair cast{stage.cast(), toPixels.a};
  if (std::exchange(loadedCast, cast) == cast) return;
  const std::set<PictureKey> wanted = picturesOf(stage, {toPixels.a, toPixels.d});
  pictures.keepOnly(wanted);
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
  texts.insert(textsOfLastFrame.extract(key));
  if (!texts.contains(key)) {
    texts.try_emplace(key, renderer, PreparedBitmap(typesetter.set(text, width, height, scale.y)));
  }
  const Sprite& sprite = texts.at(key);
  const double drawnHeight = sprite.height / scale.y;
  drawSprite(sprite, {0, (box.height - drawnHeight) / 2, box.width, drawnHeight}, state);
}

void Renderer::fill(Color color, Size box, const PaintState& state) {
  PaintState tinted = state;
  tinted.tint = state.tint * color;
  drawSprite(white, {0, 0, box.width, box.height}, tinted);
}

void Renderer::pushMask(Size box, const PaintState& state) {
  const SDL_Rect wanted = wholePixels(state.transform.apply(box));
  SDL_Rect mask{};
  if (!SDL_IntersectRect(&wanted, &masks.back(), &mask)) mask = {};
  masks.push_back(mask);
  SDL_RenderSetClipRect(&renderer, &mask);
}

void Renderer::popMask() {
  masks.pop_back();
  SDL_RenderSetClipRect(&renderer, &masks.back());
}

void Renderer::drawSprite(const Sprite& sprite, Rect box, const PaintState& state) {
  if (SDL_RectEmpty(&masks.back())) return;
  setLook(sprite, state);
  const Transform toPixels =
      state.transform * Transform::translation({box.x, box.y}) *
      Transform::scaling(box.width / sprite.width, box.height / sprite.height);
  if (!isAtRest(sprite, toPixels)) {
    copyPosed(renderer, sprite, toPixels);
    return;
  }
  const SDL_Rect place{nearest(toPixels.tx) + sprite.area.x, nearest(toPixels.ty) + sprite.area.y,
                       sprite.area.width, sprite.area.height};
  SDL_RenderCopy(&renderer, sprite.texture.get(), nullptr, &place);
}

}  // namespace platform::sdl

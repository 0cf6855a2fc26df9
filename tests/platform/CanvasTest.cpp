#include <gmock/gmock.h>

#include "fixtures/TempFolder.h"
#include "platform/Camera.h"
#include "platform/io/Folders.h"
#include "platform/scene/ClipLibrary.h"
#include "platform/sdl/Renderer.h"
#include "platform/sdl/TextureCanvas.h"

namespace platform {
namespace {

constexpr Size screen{200, 150};

/// Pictures at rest, turned, scaled, tinted and added, with fills over and under them.
constexpr const char* busyScene = R"({"children": [
    {"fill": "#204060", "box": [0, 0, 200, 150]},
    {"picture": "common/rays", "box": [20, 10, 120, 120], "rotation": 33, "alpha": 0.7},
    {"picture": "common/coin", "box": [100, 60, 40, 40]},
    {"picture": "common/coin", "box": [140, 20, 30, 30], "scale": 1.3, "scaleX": -1,
     "tint": "#ff8040", "blend": "add"},
    {"picture": "common/glow", "box": [0, 70, 90, 90], "rotation": 90},
    {"fill": "#ffffff", "box": [10, 100, 60, 20], "alpha": 0.5}]})";

/// What SDL's own renderer draws, as it does with a graphics card.
Bitmap drawnBySdlRenderer(Stage& stage) {
  Bitmap film(static_cast<int>(screen.width), static_cast<int>(screen.height));
  const sdl::Surface surface = sdl::surfaceOver(film);
  const sdl::RendererHandle target(SDL_CreateSoftwareRenderer(surface.get()));
  sdl::TextureCanvas canvas(*target);
  sdl::Renderer(canvas, assetFolder()).draw(stage, screen, {});
  SDL_RenderFlush(target.get());
  return film;
}

int largestDifference(std::uint32_t a, std::uint32_t b) {
  int largest = 0;
  for (const int shift : {0, 8, 16}) {
    largest = std::max(
        largest, std::abs(static_cast<int>(a >> shift & 255) - static_cast<int>(b >> shift & 255)));
  }
  return largest;
}

TEST(Canvas, DrawingInMemoryLooksAsSdlsRendererDraws) {
  casino::TempFolder folder;
  folder.write("Busy.json", busyScene);
  EventLoop loop;
  Stage stage(loop);
  stage.addChild(ClipLibrary(folder.path).make("Busy"));

  const Bitmap inMemory = Camera(screen, assetFolder()).shoot(stage);
  const Bitmap bySdl = drawnBySdlRenderer(stage);
  long total = 0;
  int far = 0;
  for (std::size_t i = 0; i < inMemory.pixels.size(); ++i) {
    const int difference = largestDifference(inMemory.pixels[i], bySdl.pixels[i]);
    total += difference;
    far += difference > 24;
  }
  // The two differ by rounding, and at the edges of what is turned by where a pixel's centre lies.
  const auto count = static_cast<double>(inMemory.pixels.size());
  EXPECT_LT(static_cast<double>(total) / count, 2);
  EXPECT_LT(far / count, 0.02);
}

}  // namespace
}  // namespace platform

/*
 * Draws a stage into a bitmap in memory, which can be read directly or saved as a PNG.
 */
#include "platform/Camera.h"

#include <SDL_image.h>

#include "platform/sdl/Renderer.h"
#include "platform/sdl/SurfaceCanvas.h"

namespace platform {

// Members are initialised in the order they are declared, and each relies on earlier ones: the
// surface needs the film, and the renderer needs both the surface and the canvas.
struct Camera::Backend {
  Backend(Size size, const std::filesystem::path& assetFolder)
      : screen(size),
        film(static_cast<int>(size.width), static_cast<int>(size.height)),
        surface(sdl::surfaceOver(film)),
        renderer(canvasOn(*surface), assetFolder) {}

  sdl::Canvas& canvasOn(SDL_Surface& target) {
    canvas.retarget(target);
    return canvas;
  }

  Size screen;
  Bitmap film;
  sdl::Surface surface;
  sdl::SurfaceCanvas canvas;
  sdl::Renderer renderer;
};

Camera::Camera(Size screen, const std::filesystem::path& assetFolder)
    : backend(std::make_unique<Backend>(screen, assetFolder)) {}

Camera::~Camera() = default;

// The bitmap returned belongs to the camera, and the next shot overwrites it, so copy it to keep
// it.
const Bitmap& Camera::shoot(Stage& stage) {
  backend->renderer.draw(stage, backend->screen, {});
  // Blending leaves the alpha of a screen a little short of opaque.
  for (std::uint32_t& pixel : backend->film.pixels) pixel |= 0xFF000000;
  return backend->film;
}

void Camera::shootPng(Stage& stage, const std::filesystem::path& file) {
  shoot(stage);
  sdl::check(IMG_SavePNG(backend->surface.get(), file.c_str()), "cannot write " + file.string());
}

}  // namespace platform

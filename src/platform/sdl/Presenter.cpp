/*
 * Offers two ways to get a frame into a window: through an SDL renderer, or by writing pixels that
 * SDL then copies to the window. A frame runs from beginFrame through drawing on the canvas to
 * show. The software way needs that order, since beginFrame gives its canvas a surface to draw on.
 */
#include "platform/sdl/Presenter.h"

#include "platform/sdl/SurfaceCanvas.h"
#include "platform/sdl/TextureCanvas.h"

namespace platform::sdl {
namespace {

class AcceleratedPresenter final : public Presenter {
public:
  explicit AcceleratedPresenter(SDL_Window& window)
      : target(check(SDL_CreateRenderer(&window, -1, 0), "cannot draw into the window")),
        textures(*target) {}

  Canvas& canvas() override { return textures; }

  SDL_Point beginFrame() override {
    SDL_Point size{};
    SDL_GetRendererOutputSize(target.get(), &size.x, &size.y);
    return size;
  }

  void show() override { SDL_RenderPresent(target.get()); }

private:
  // Declared before the canvas, which keeps a reference to this renderer: it is made first and
  // destroyed last.
  RendererHandle target;
  TextureCanvas textures;
};

/// Draws straight into the window's pixels, or where their format is foreign, into a buffer that
/// is converted as it is shown.
class SoftwarePresenter final : public Presenter {
public:
  explicit SoftwarePresenter(SDL_Window& shown) : window(shown) {}

  Canvas& canvas() override { return pixels; }

  SDL_Point beginFrame() override {
    // Fetched anew each frame, because resizing the window invalidates the surface that SDL gave
    // before.
    SDL_Surface& screen = *check(SDL_GetWindowSurface(&window), "cannot draw into the window");
    if (SurfaceCanvas::canDrawOn(screen)) {
      // An empty buffer also tells show that the pixels are already in the window's surface.
      buffer.reset();
      pixels.retarget(screen);
    } else {
      if (!buffer || buffer->w != screen.w || buffer->h != screen.h) {
        buffer.reset(check(
            SDL_CreateRGBSurfaceWithFormat(0, screen.w, screen.h, 32, SDL_PIXELFORMAT_ARGB8888),
            "cannot make a surface"));
      }
      pixels.retarget(*buffer);
    }
    return {screen.w, screen.h};
  }

  void show() override {
    if (buffer) {
      // Without blending the pixels are copied and converted as they are, whatever their alpha.
      SDL_SetSurfaceBlendMode(buffer.get(), SDL_BLENDMODE_NONE);
      SDL_BlitSurface(buffer.get(), nullptr, SDL_GetWindowSurface(&window), nullptr);
    }
    SDL_UpdateWindowSurface(&window);
  }

private:
  SDL_Window& window;
  SurfaceCanvas pixels;
  Surface buffer;
};

}  // namespace

std::unique_ptr<Presenter> Presenter::of(SDL_Window& window, bool accelerated) {
  if (accelerated) return std::make_unique<AcceleratedPresenter>(window);
  return std::make_unique<SoftwarePresenter>(window);
}

}  // namespace platform::sdl

#pragma once

#include <memory>

#include "platform/sdl/Canvas.h"

namespace platform::sdl {

/// Brings what is drawn on a window's canvas to the screen.
class Presenter {
public:
  /// Draws with the graphics card, or without one in the window's own pixels.
  static std::unique_ptr<Presenter> of(SDL_Window& window, bool accelerated);

  virtual ~Presenter() = default;

  virtual Canvas& canvas() = 0;
  /// Readies the canvas for a frame of the window as it is now, and tells its size in pixels.
  virtual SDL_Point beginFrame() = 0;
  virtual void show() = 0;
};

}  // namespace platform::sdl

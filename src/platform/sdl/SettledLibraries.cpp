#include "platform/sdl/SettledLibraries.h"

#include <SDL.h>
#include <SDL_image.h>

namespace platform::sdl {

SettledLibraries::SettledLibraries() {
  // A static is made once, and any other thread that gets here meanwhile waits for it.
  [[maybe_unused]] static const bool settled = [] {
    // One question about the processor has SDL work out every feature and its SIMD alignment.
    SDL_HasSSE2();
    SDL_SIMDGetAlignment();
    SDL_GetCPUCount();
    SDL_GetCPUCacheLineSize();
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    return true;
  }();
}

}  // namespace platform::sdl

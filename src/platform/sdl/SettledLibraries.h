#pragma once

namespace platform::sdl {

/// Works out, on the thread that makes one and once a run, what SDL and SDL_image otherwise work
/// out on first use without a lock. Above all that is the processor's features, from which SDL
/// picks its blitters and SDL_ttf the layout of its glyphs: threads that race to work them out can
/// settle on none for the whole run, and then every text is drawn a little differently. Make one
/// before starting threads that call into these libraries.
struct SettledLibraries {
  SettledLibraries();
};

}  // namespace platform::sdl

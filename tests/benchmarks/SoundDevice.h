#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

namespace casino {

/// A sound device opened as the game opens its own, and the longest time that its thread let pass
/// between two calls for sound. A device that holds two buffers stutters once that is longer than
/// both last.
class SoundDevice {
public:
  static constexpr int sampleRate = 44'100;
  static constexpr int bufferSamples = 512;
  static constexpr double bufferMs = 1000.0 * bufferSamples / sampleRate;

  /// Has SDL open a device that keeps time by the clock, as a sound card does, whatever this
  /// machine has. It changes the environment, so it must come before any thread starts.
  static void chooseClockedDevice() {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
  }

  SoundDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw std::runtime_error(SDL_GetError());
    if (Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, 2, bufferSamples, nullptr, 0) != 0) {
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      throw std::runtime_error(SDL_GetError());
    }
    Mix_SetPostMix(&SoundDevice::called, this);
  }
  SoundDevice(const SoundDevice&) = delete;
  SoundDevice& operator=(const SoundDevice&) = delete;
  ~SoundDevice() {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  double longestGapMs() const { return static_cast<double>(longestGap) / 1e6; }

private:
  static void called(void* device, Uint8*, int) {
    static_cast<SoundDevice*>(device)->note(std::chrono::steady_clock::now());
  }

  void note(std::chrono::steady_clock::time_point now) {
    const std::int64_t at =
        std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count();
    if (last != 0 && at - last > longestGap) longestGap = at - last;
    last = at;
  }

  // In nanoseconds. Only the device's thread reads and writes the last call.
  std::int64_t last = 0;
  std::atomic<std::int64_t> longestGap = 0;
};

}  // namespace casino

#pragma once

#include <filesystem>
#include <memory>

#include "platform/loop/EventLoop.h"

namespace platform {

/// Makes the sounds heard. It has no say in their timing.
class Speaker {
public:
  virtual ~Speaker() = default;

  /// Plays the file from a position to its end, so many times over.
  virtual void start(int voice, const std::filesystem::path& file, Millis from, int times) = 0;
  virtual void stop(int voice) = 0;
};

/// The machine's audio device. If there is none, this speaker is silent.
std::unique_ptr<Speaker> openSystemSpeaker();

}  // namespace platform

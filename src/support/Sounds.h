#pragma once

#include <optional>
#include <string>

#include "platform/audio/Audio.h"
#include "support/Basics.h"

namespace casino {

/// As a position: go on from where the sound was stopped.
constexpr Millis whereStopped = -1;

/// A sound of the library that can be stopped and resumed.
class Sound {
public:
  virtual ~Sound() = default;

  const std::string& name() const { return soundName; }
  bool isPlaying() const { return channel.has_value(); }

  void play(Millis position = whereStopped) {
    stop();
    channel.emplace(audio, soundName, position == whereStopped ? currentPosition : position, times,
                    [this] { complete(); });
  }

  void stop() {
    if (channel) currentPosition = channel->position();
    channel.reset();
  }

protected:
  Sound(platform::Audio& library, std::string name, Millis startTime, int repetitions)
      : audio(library), soundName(std::move(name)), times(repetitions) {
    play(startTime);
  }

private:
  virtual void complete() = 0;

  platform::Audio& audio;
  std::string soundName;
  int times;
  Millis currentPosition = 0;
  std::optional<platform::Audio::Channel> channel;
};

/// Plays once.
class SimpleSound final : public Sound {
public:
  SimpleSound(platform::Audio& library, std::string name, Millis startTime, Task handler)
      : Sound(library, std::move(name), startTime, 1), onSoundComplete(std::move(handler)) {}

  /// The handler may destroy the sound.
  void complete() override {
    if (const Task handler = onSoundComplete) handler();
  }

  Task onSoundComplete;
};

/// Loops until it is stopped.
class BackgroundSound final : public Sound {
public:
  static constexpr int maxLoop = 1000;

  BackgroundSound(platform::Audio& library, std::string name, Millis startTime)
      : Sound(library, std::move(name), startTime, maxLoop) {}

private:
  void complete() override { play(0); }
};

}  // namespace casino

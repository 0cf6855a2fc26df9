#pragma once

#include <map>
#include <string>

#include "platform/audio/Speaker.h"

namespace platform {

/// The sound library. Positions and completions follow the loop's clock and the lengths of the
/// files, so play is the same with or without a speaker.
class Audio {
public:
  /// A sound that plays until it completes or this is destroyed.
  class Channel {
  public:
    Channel(Audio& owner, const std::string& name, Millis from, int times, Task onComplete);
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;
    ~Channel();

    Millis position() const;

  private:
    Audio& audio;
    int voice;
    Millis startedAt;
    Millis startPosition;
    Millis repetition;  ///< Each covers the start position to the end.
    Timer completion;
  };

  Audio(EventLoop& eventLoop, std::filesystem::path soundFolder, std::unique_ptr<Speaker> output);

  /// Throws for an unknown name.
  Millis lengthOf(const std::string& name) const;

private:
  EventLoop& loop;
  std::filesystem::path folder;
  std::unique_ptr<Speaker> speaker;  // May be null.
  std::map<std::string, Millis> lengths;
  int lastVoice = 0;
};

}  // namespace platform

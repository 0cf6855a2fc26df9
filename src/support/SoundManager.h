#pragma once

#include <map>
#include <vector>

#include "support/SharedInstance.h"
#include "support/Sounds.h"

namespace casino {

/// The registry of all sounds of a run. Any operation on a key that is not registered does nothing.
class SoundManager : public SharedInstance<SoundManager> {
public:
  using Key = int;
  static constexpr Key noSound = -1;

  explicit SoundManager(platform::Audio& library) : audio(library) {}

  /// The handler runs exactly once: at the sound's end, or when the one-shots are removed together.
  static void initSimpleSound(const std::string& name, Millis startTime = 0,
                              Task soundCompleteHandler = nullptr);

  /// Keys count from 1 and are never used twice.
  static Key initBackgroundSound(const std::string& name, Millis startTime = 0);

  static bool hasBackgroundSound(Key key) { return instance().backgroundSounds.contains(key); }

  static void removeSimpleSound(Key key);
  static void removeBackgroundSound(Key key);

  /// A one-shot that a handler starts meanwhile plays on.
  static void removeSimpleSounds();
  static void removeBackgroundSounds();
  static void removeAllSounds();

  static void stopSimpleSound(Key key);
  static void stopBackgroundSound(Key key);
  static void stopSimpleSounds();
  static void stopBackgroundSounds();
  static void stopAllSounds();

  static void playSimpleSound(Key key, Millis position = whereStopped);
  static void playBackgroundSound(Key key, Millis position = whereStopped);
  static void playSimpleSounds();
  static void playBackgroundSounds();
  static void playAllSounds();

  /// Ends every sound and starts this one, as each new phase of a page does.
  static void playAlone(const std::string& name);
  static void loopAlone(const std::string& name);

  static std::vector<std::string> playingNames();

private:
  platform::Audio& audio;
  std::map<Key, SimpleSound> simpleSounds;
  std::map<Key, BackgroundSound> backgroundSounds;
  Key simpleSoundIndex = 0;
  Key backgroundSoundIndex = 0;
};

}  // namespace casino

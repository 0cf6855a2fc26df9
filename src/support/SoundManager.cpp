/*
 * Keeps one-shots and loops in two maps, each with its own key counter, behind static functions
 * that reach the one instance. A one-shot ends through its completion, which unregisters it and
 * then runs its handler; that handler may start or remove sounds, so the order of steps matters
 * wherever one-shots end. Loops are simply erased. Stopping leaves a sound registered, with its
 * position kept for a later play.
 */
#include "support/SoundManager.h"

namespace casino {
namespace {

void stopOne(auto& sounds, SoundManager::Key key) {
  if (sounds.contains(key)) sounds.at(key).stop();
}

void playOne(auto& sounds, SoundManager::Key key, Millis position) {
  if (sounds.contains(key)) sounds.at(key).play(position);
}

}  // namespace

void SoundManager::initSimpleSound(const std::string& name, Millis startTime,
                                   Task soundCompleteHandler) {
  SoundManager& self = instance();
  const Key key = ++self.simpleSoundIndex;
  // The sound is built inside its map node and stays there. It starts to play in its constructor
  // with a callback that holds its address, so it must not be moved.
  self.simpleSounds.try_emplace(key, self.audio, name, startTime,
                                [key, handler = std::move(soundCompleteHandler)] {
                                  // Unregistering first means that the handler no longer finds
                                  // this sound and cannot complete it again. The erase destroys
                                  // the stored task, but complete() runs a copy, so the handler is
                                  // still there to be called.
                                  removeSimpleSound(key);
                                  if (handler) handler();
                                });
}

SoundManager::Key SoundManager::initBackgroundSound(const std::string& name, Millis startTime) {
  SoundManager& self = instance();
  const Key key = ++self.backgroundSoundIndex;
  self.backgroundSounds.try_emplace(key, self.audio, name, startTime);
  return key;
}

void SoundManager::removeSimpleSound(Key key) {
  instance().simpleSounds.erase(key);
}

void SoundManager::removeBackgroundSound(Key key) {
  instance().backgroundSounds.erase(key);
}

void SoundManager::removeSimpleSounds() {
  auto& sounds = instance().simpleSounds;
  // Handlers may change the map, so the loop looks up the first entry afresh each time. With keys
  // 3 and 5 and a handler that starts 6, it completes 3 and 5 and stops at 6.
  const Key newest = instance().simpleSoundIndex;
  while (!sounds.empty() && sounds.begin()->first <= newest) sounds.begin()->second.complete();
}

void SoundManager::removeBackgroundSounds() {
  instance().backgroundSounds.clear();
}

void SoundManager::removeAllSounds() {
  // Loops go first, so that one started by a one-shot's handler in the next step is kept.
  removeBackgroundSounds();
  removeSimpleSounds();
}

void SoundManager::stopSimpleSound(Key key) {
  stopOne(instance().simpleSounds, key);
}

void SoundManager::stopBackgroundSound(Key key) {
  stopOne(instance().backgroundSounds, key);
}

void SoundManager::stopSimpleSounds() {
  for (const auto& entry : instance().simpleSounds) stopSimpleSound(entry.first);
}

void SoundManager::stopBackgroundSounds() {
  for (const auto& entry : instance().backgroundSounds) stopBackgroundSound(entry.first);
}

void SoundManager::stopAllSounds() {
  stopBackgroundSounds();
  stopSimpleSounds();
}

void SoundManager::playSimpleSound(Key key, Millis position) {
  playOne(instance().simpleSounds, key, position);
}

void SoundManager::playBackgroundSound(Key key, Millis position) {
  playOne(instance().backgroundSounds, key, position);
}

void SoundManager::playSimpleSounds() {
  // Playing stops a sound first, so one that is already running goes on from its present position.
  for (const auto& entry : instance().simpleSounds) playSimpleSound(entry.first);
}

void SoundManager::playBackgroundSounds() {
  for (const auto& entry : instance().backgroundSounds) playBackgroundSound(entry.first);
}

void SoundManager::playAllSounds() {
  playBackgroundSounds();
  playSimpleSounds();
}

void SoundManager::playAlone(const std::string& name) {
  // The handlers of the removed one-shots run here, before the new sound starts. Whatever they
  // start plays beside it.
  removeAllSounds();
  initSimpleSound(name);
}

void SoundManager::loopAlone(const std::string& name) {
  removeAllSounds();
  initBackgroundSound(name);
}

std::vector<std::string> SoundManager::playingNames() {
  std::vector<std::string> names;
  const auto gather = [&names](const auto& sounds) {
    for (const auto& [key, sound] : sounds) {
      if (sound.isPlaying()) names.push_back(sound.name());
    }
  };
  gather(instance().backgroundSounds);
  gather(instance().simpleSounds);
  return names;
}

}  // namespace casino

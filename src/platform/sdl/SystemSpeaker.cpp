/*
 * Plays sounds through SDL_mixer, with each start and stop queued for one worker thread that alone
 * makes and calls the mixer. A start takes a free channel, finds or decodes the file, and plays it
 * from the wanted moment on. Channels share ownership of the decoded sounds, so the cache can be
 * emptied while they play.
 */
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>

#include "platform/audio/Speaker.h"
#include "platform/loop/Worker.h"
#include "platform/sdl/Sdl.h"
#include "platform/sdl/SettledLibraries.h"

namespace platform {
namespace {

using Chunk = Handle<Mix_Chunk, Mix_FreeChunk>;

/// The open audio device and the sounds decoded for it.
class Mixer {
public:
  Mixer() {
    // No changes to the format are allowed, so the byte arithmetic in start holds for what is
    // decoded. Without a device the mixer stays silent and reports nothing.
    isOpen = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
             Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, 2, bufferSamples, nullptr, 0) == 0;
    if (!isOpen) return;
    Mix_AllocateChannels(channelCount);
    Mix_Volume(-1, volume);
  }

  ~Mixer() {
    // Chunks must be freed while SDL_mixer is still open.
    channels = {};
    decoded.clear();
    if (isOpen) Mix_CloseAudio();
  }

  void start(int voice, const std::filesystem::path& file, Millis from, int times) {
    if (!isOpen) return;
    forgetFinished();
    // Voice 0 marks a free channel, so a sound needs another number.
    const auto free = std::ranges::find(channels, 0, &Channel::voice);
    const auto sound = load(file);
    // Half a second is 22,050 samples of 4 bytes, two channels of 16 bits each, so 88,200 bytes
    // are skipped.
    const auto skipped = static_cast<Uint32>(from * sampleRate / 1000 * bytesPerSample);
    if (free == channels.end() || !sound || skipped >= sound->alen) return;
    *free = {voice, sound, Chunk(Mix_QuickLoad_RAW(sound->abuf + skipped, sound->alen - skipped))};
    // SDL_mixer counts the repeats after the first playing, hence one less. Repeats begin at the
    // skipped position too, as the part holds nothing before it.
    Mix_PlayChannel(static_cast<int>(free - channels.begin()), free->part.get(), times - 1);
  }

  void stop(int voice) {
    const auto channel = std::ranges::find(channels, voice, &Channel::voice);
    if (channel == channels.end()) return;
    // The channel stays taken until the fade ends, and a later forgetFinished frees it.
    Mix_FadeOutChannel(static_cast<int>(channel - channels.begin()), fadeAgainstClicks);
  }

private:
  static constexpr int sampleRate = 44'100;
  static constexpr int bytesPerSample = 4;
  static constexpr int bufferSamples = 512;
  static constexpr int channelCount = 24;
  static constexpr int volume = MIX_MAX_VOLUME * 3 / 4;  // Headroom for sounds that overlap.
  static constexpr int fadeAgainstClicks = 40;
  static constexpr std::size_t decodedBudget = 12 << 20;

  struct Channel {
    int voice = 0;
    std::shared_ptr<Mix_Chunk> sound;
    Chunk part;  ///< Points into the sound.
  };

  void forgetFinished() {
    for (int i = 0; i < channelCount; ++i) {
      if (!Mix_Playing(i)) channels[i] = {};
    }
  }

  std::shared_ptr<Mix_Chunk> load(const std::filesystem::path& file) {
    if (const auto known = decoded.find(file); known != decoded.end()) return known->second;
    // Checked before decoding, so the last sound may exceed the budget. 12 MiB hold about 71
    // seconds at 176,400 bytes a second.
    if (decodedBytes > decodedBudget) {
      decoded.clear();
      decodedBytes = 0;
    }
    const std::shared_ptr<Mix_Chunk> sound = Chunk(Mix_LoadWAV(file.c_str()));
    if (sound) decodedBytes += sound->alen;
    // A failed load is kept as null, so the file is not tried again until the cache is emptied.
    return decoded[file] = sound;
  }

  bool isOpen = false;
  std::map<std::filesystem::path, std::shared_ptr<Mix_Chunk>> decoded;
  std::size_t decodedBytes = 0;
  std::array<Channel, channelCount> channels;
};

/// Opening the device and decoding take time, so the mixer lives on a thread of its own, from the
/// first sound on.
class SystemSpeaker final : public Speaker {
public:
  void start(int voice, const std::filesystem::path& file, Millis from, int times) override {
    // The job runs later, so it copies the path instead of referring to the caller's.
    thread.enqueue([=, this] {
      if (!mixer) mixer.emplace();
      mixer->start(voice, file, from, times);
    });
  }

  void stop(int voice) override {
    thread.enqueue([=, this] { mixer->stop(voice); });
  }

private:
  std::optional<Mixer> mixer;
  sdl::SettledLibraries settled;  ///< Before the thread starts.
  // Declared last and so destroyed first, before the mixer that its jobs use.
  Worker thread;
};

}  // namespace

std::unique_ptr<Speaker> openSystemSpeaker() {
  return std::make_unique<SystemSpeaker>();
}

}  // namespace platform

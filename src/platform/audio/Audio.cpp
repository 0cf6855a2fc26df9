/*
 * Measures each .ogg file in the sound folder once, at construction, and plays sounds by those
 * lengths. A Channel takes its completion and position from the loop's clock and merely tells the
 * speaker, if there is one, to start and stop. One unreadable sound file makes the constructor
 * throw.
 */
#include "platform/audio/Audio.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace platform {
namespace {

std::uint64_t littleEndian(std::string_view bytes) {
  std::uint64_t value = 0;
  for (std::size_t i = bytes.size(); i-- > 0;) {
    value = value << 8 | static_cast<unsigned char>(bytes[i]);
  }
  return value;
}

// A short read sets the stream's fail bit and later reads then fail too, so lengthOfOgg tests the
// stream once after both.
std::string readAt(std::ifstream& in, std::uintmax_t offset, std::uintmax_t length) {
  std::string bytes(length, '\0');
  in.seekg(static_cast<std::streamoff>(offset)).read(bytes.data(), std::ssize(bytes));
  return bytes;
}

/// The first Ogg page gives the sample rate, and the last one the number of samples.
Millis lengthOfOgg(const std::filesystem::path& file) {
  constexpr std::size_t rateOffset = 40, sampleCountOffset = 6, longestPage = 65'307;
  // The lengths are given because the marks contain a zero byte, at which a plain literal would
  // end.
  constexpr std::string_view lastPageMark{"OggS\0\4", 6}, continuedLastPageMark{"OggS\0\5", 6};

  std::ifstream in(file, std::ios::binary);
  const std::uintmax_t size = std::filesystem::file_size(file);
  const std::uintmax_t tailLength = std::min<std::uintmax_t>(size, longestPage);
  const std::uint64_t rate = littleEndian(readAt(in, rateOffset, 4));
  const std::string tail = readAt(in, size - tailLength, tailLength);
  // npos is the greatest value, so min picks the mark that was found when the other is absent.
  const std::size_t page = std::min(tail.rfind(lastPageMark), tail.rfind(continuedLastPageMark));
  if (!in || rate == 0 || page == std::string::npos) {
    throw std::runtime_error(file.string() + ": not a whole Ogg Vorbis file");
  }
  const std::uint64_t samples = littleEndian(tail.substr(page + sampleCountOffset, 8));
  // Rounds to the nearest millisecond: 70 samples at 44100 give (70000 + 22050) / 44100 = 2. At
  // least 1 keeps the clamp range and the modulus in Channel valid.
  return std::max<Millis>(1, static_cast<Millis>((samples * 1000 + rate / 2) / rate));
}

}  // namespace

Audio::Audio(EventLoop& eventLoop, std::filesystem::path soundFolder,
             std::unique_ptr<Speaker> output)
    : loop(eventLoop), folder(std::move(soundFolder)), speaker(std::move(output)) {
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".ogg")
      lengths[entry.path().stem()] = lengthOfOgg(entry.path());
  }
}

Millis Audio::lengthOf(const std::string& name) const {
  const auto found = lengths.find(name);
  if (found == lengths.end()) throw std::runtime_error("there is no sound " + name);
  return found->second;
}

// Relies on the declared order of the members. A 3000 ms sound from 1000, played twice, has a
// repetition of 2000 and completes after 4000; 2500 ms in, position gives 1000 + 500.
Audio::Channel::Channel(Audio& owner, const std::string& name, Millis from, int times,
                        Task onComplete)
    : audio(owner),
      voice(++audio.lastVoice),
      startedAt(audio.loop.now()),
      startPosition(std::clamp<Millis>(from, 0, audio.lengthOf(name) - 1)),
      repetition(audio.lengthOf(name) - startPosition),
      completion(audio.loop.after(repetition * times, std::move(onComplete))) {
  if (audio.speaker)
    audio.speaker->start(voice, audio.folder / (name + ".ogg"), startPosition, times);
}

Audio::Channel::~Channel() {
  if (audio.speaker) audio.speaker->stop(voice);
}

Millis Audio::Channel::position() const {
  return startPosition + (audio.loop.now() - startedAt) % repetition;
}

}  // namespace platform

/*
 * Writes a picture as a run of encoded levels, largest first, and reads back the one that best
 * fits a wanted size. Each header gives the length of its image, so the reader hops from header to
 * header and decodes a single level, which resample then brings to the exact size. Plain PNG files
 * go through the same decoder.
 */
#include "platform/picture/PictureFile.h"

#include <SDL_image.h>

#include <cmath>
#include <fstream>

#include "platform/sdl/Sdl.h"

namespace platform {
namespace {

/// In the byte order of the machine that baked it, which is the one that reads it.
struct LevelHeader {
  std::int32_t width;
  std::int32_t height;
  std::int32_t bytes;
};

/// Chosen so that the levels lie just above what a game page needs at 1080 and at 720 lines.
constexpr double levelStep = 0.72;
constexpr int smallestLevel = 24;
constexpr int jpegQuality = 94;

void loadCodecs() {
  // Once, before any thread can race to do it on first use.
  [[maybe_unused]] static const int codecs = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

std::vector<char> encode(Bitmap& bitmap, bool opaque) {
  constexpr std::size_t roomForHeaders = 65536;
  // The memory stream cannot grow, so the buffer starts out large and is cut to the length
  // written.
  std::vector<char> bytes(bitmap.pixels.size() * 5 + roomForHeaders);
  const Handle<SDL_RWops, SDL_RWclose> out(
      SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())));
  const sdl::Surface surface = sdl::surfaceOver(bitmap);
  sdl::check(opaque ? IMG_SaveJPG_RW(surface.get(), out.get(), 0, jpegQuality)
                    : IMG_SavePNG_RW(surface.get(), out.get(), 0),
             "cannot encode a picture");
  bytes.resize(SDL_RWtell(out.get()));
  return bytes;
}

Bitmap decode(SDL_RWops* source, const std::filesystem::path& file) {
  loadCodecs();
  // The 1 hands the stream over to be closed by the load, whether or not it succeeds.
  const sdl::Surface surface(sdl::check(IMG_Load_RW(source, 1), "cannot read " + file.string()));
  return sdl::bitmapOf(*surface);
}

}  // namespace

void writePicture(const std::filesystem::path& file, const Bitmap& bitmap) {
  loadCodecs();
  // Decided once from the full size, so that all levels share a format; JPEG has no alpha.
  const bool opaque = bitmap.isOpaque();
  const int shortSide = std::min(bitmap.width, bitmap.height);
  std::ofstream out(file, std::ios::binary);
  // The full size is written however small it is. A short side of 100 shrinks to 72, then about
  // 52, 37 and 27, and stops before 19, which makes five levels.
  for (double scale = 1; scale == 1 || shortSide * scale >= smallestLevel; scale *= levelStep) {
    Bitmap level = resample(bitmap, static_cast<int>(std::ceil(bitmap.width * scale)),
                            static_cast<int>(std::ceil(bitmap.height * scale)));
    const std::vector<char> bytes = encode(level, opaque);
    const LevelHeader header{level.width, level.height, static_cast<std::int32_t>(bytes.size())};
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    out.write(bytes.data(), header.bytes);
  }
  // A failed open or write leaves the stream in error, so this one test at the end catches them
  // all.
  if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

Bitmap readPicture(const std::filesystem::path& file, int width, int height) {
  std::ifstream in(file, std::ios::binary);
  LevelHeader chosen{};
  std::streampos start = 0;
  for (LevelHeader level{}; in.read(reinterpret_cast<char*>(&level), sizeof level);) {
    const bool tooSmall = level.width < width || level.height < height;
    // Stops at the first level that is too small, keeping the one before: of widths 1000, 720 and
    // 519, a wanted 600 takes 720. The first level is kept even if too small, as there is none
    // larger.
    if (level.bytes <= 0 || (tooSmall && chosen.bytes > 0)) break;
    chosen = level;
    start = in.tellg();
    in.seekg(level.bytes, std::ios::cur);
  }
  // Running off the end of the file sets the error state, which would make the seek and read below
  // fail.
  in.clear();
  std::vector<char> bytes(chosen.bytes);
  // With no level found the length is still 0, so a missing or empty file ends here too.
  if (bytes.empty() || !in.seekg(start).read(bytes.data(), chosen.bytes)) {
    throw std::runtime_error("cannot read " + file.string());
  }
  return resample(decode(SDL_RWFromConstMem(bytes.data(), chosen.bytes), file), width, height);
}

Bitmap readPng(const std::filesystem::path& file) {
  return decode(SDL_RWFromFile(file.c_str(), "rb"), file);
}

}  // namespace platform

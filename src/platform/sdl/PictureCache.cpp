/*
 * Loads pictures in two stages. A loader thread reads and prepares the bitmap, then the thread
 * that calls get waits for it and makes the sprite on the canvas, once. The sprite stays in its
 * entry until keepOnly erases that.
 */
#include "platform/sdl/PictureCache.h"

#include "platform/picture/PictureFile.h"

namespace platform::sdl {

PictureCache::PictureCache(Canvas& target, std::filesystem::path pictureFolder)
    : canvas(target),
      folder(std::move(pictureFolder)),
      loaders(std::clamp(std::thread::hardware_concurrency(), 1U, 4U)) {}

void PictureCache::keepOnly(const std::set<PictureKey>& wanted) {
  std::erase_if(entries, [&](const auto& entry) { return !wanted.contains(entry.first); });
}

void PictureCache::request(const PictureKey& key) {
  if (entries.contains(key)) return;
  const auto load = std::make_shared<std::packaged_task<PreparedBitmap()>>(
      [file = folder / (key.name + ".picture"), key] {
        return PreparedBitmap(readPicture(file, key.width, key.height));
      });
  Entry& entry = entries[key];
  entry.loading = load->get_future();
  // Erasing the entry destroys the only strong pointer, so a job still queued then skips the
  // reading.
  loaders.enqueue([load, interest = std::weak_ptr(entry.interest)] {
    if (!interest.expired()) (*load)();
  });
}

const Sprite& PictureCache::get(const PictureKey& key) {
  request(key);
  Entry& entry = entries.at(key);
  if (!entry.sprite) entry.sprite = canvas.makeSprite(entry.loading.get());
  return *entry.sprite;
}

}  // namespace platform::sdl

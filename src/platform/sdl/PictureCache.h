#pragma once

#include <filesystem>
#include <future>
#include <map>

#include "platform/loop/Worker.h"
#include "platform/scene/PictureCast.h"
#include "platform/sdl/Canvas.h"
#include "platform/sdl/SettledLibraries.h"

namespace platform::sdl {

/// The pictures of the current page, each at the size at which it is shown. They are read and
/// scaled on other threads.
class PictureCache {
public:
  PictureCache(Canvas& target, std::filesystem::path pictureFolder);

  /// Releases every picture that is not in the set.
  void keepOnly(const std::set<PictureKey>& wanted);

  /// Starts loading the picture unless that has happened. Earlier requests are served first.
  void request(const PictureKey& key);

  /// Waits for the picture if it is still on its way. Throws if it cannot be read.
  const Sprite& get(const PictureKey& key);

private:
  struct Entry {
    std::future<PreparedBitmap> loading;
    std::unique_ptr<const Sprite> sprite;
    std::shared_ptr<void> interest = std::make_shared<bool>();  ///< Lets a queued job give up.
  };

  Canvas& canvas;
  std::filesystem::path folder;
  SettledLibraries settled;  ///< Before the loaders start.
  Worker loaders;
  std::map<PictureKey, Entry> entries;
};

}  // namespace platform::sdl

/*
 * Builds the machine services in their declared order: assets are checked before the storage is
 * locked, and the notifications come last as they use the loop, the disk worker and the clock.
 */
#include "platform/Device.h"

#include <ctime>

namespace platform {
namespace {

std::filesystem::path checkedAssetFolder() {
  std::filesystem::path folder = assetFolder();
  checkAssets(folder);
  return folder;
}

}  // namespace

Device::Device(DeviceSettings deviceSettings, std::unique_ptr<Speaker> speaker)
    : settings(std::move(deviceSettings)),
      assets(checkedAssetFolder()),
      storage(settings.storage),
      clips(assets / "clips"),
      stage(loop),
      audio(loop, assets / "sounds", std::move(speaker)),
      http(loop),
      notifications(loop, disk, storage.file("notifications.json"), [this] { return unixTime(); }) {
}

UnixTime Device::unixTime() const {
  // The loop counts milliseconds: a start of 1000 with the loop at 2500 gives 1002.
  if (settings.virtualClockStart) return *settings.virtualClockStart + loop.now() / 1000;
  return std::time(nullptr);
}

HttpRequest Device::requestTime(HttpCallback callback) {
  if (settings.timeUrl) return http.get(*settings.timeUrl, std::move(callback));
  return {nullptr, loop.after(0, [this, callback = std::move(callback)] {
            callback({std::to_string(unixTime()), std::nullopt});
          })};
}

void Device::finishDiskWork() {
  // A delivered result may queue more disk work, so waiting and delivering alternate until
  // runPosted returns false.
  do {
    disk.waitUntilIdle();
  } while (loop.runPosted());
}

}  // namespace platform

#pragma once

#include "platform/audio/Audio.h"
#include "platform/io/Folders.h"
#include "platform/io/HttpClient.h"
#include "platform/io/Notifications.h"
#include "platform/scene/ClipLibrary.h"
#include "platform/scene/Stage.h"

namespace platform {

struct DeviceSettings {
  std::filesystem::path storage;
  Size screen;

  /// The address of the time endpoint. Without one the device's clock answers.
  std::optional<std::string> timeUrl;

  /// If set, the device's clock starts here and follows the loop instead of the real time.
  std::optional<UnixTime> virtualClockStart;
};

/// Everything that an application gets from the machine it runs on.
class Device {
public:
  /// Throws, naming the file, if the storage is taken or an asset is missing.
  Device(DeviceSettings deviceSettings, std::unique_ptr<Speaker> speaker);

  Size fullScreenSize() const { return settings.screen; }
  UnixTime unixTime() const;
  [[nodiscard]] HttpRequest requestTime(HttpCallback callback);

  /// Waits until all work for the disk is done and its results have been delivered.
  void finishDiskWork();

  const DeviceSettings settings;
  const std::filesystem::path assets;
  Storage storage;
  EventLoop loop;
  Worker disk;
  ClipLibrary clips;
  Stage stage;
  Audio audio;
  HttpClient http;
  Notifications notifications;

  /// Called each time the application comes to the foreground.
  Task onActivate = [] {};
};

}  // namespace platform

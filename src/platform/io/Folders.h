#pragma once

#include <cstdio>
#include <filesystem>

#include "platform/Handle.h"

namespace platform {

/// The baked assets, which lie beside the executable.
std::filesystem::path assetFolder();

/// Throws, naming the file, unless every asset that the build made is still there.
void checkAssets(const std::filesystem::path& folder);

/// The user's data folder for an application of this name.
std::filesystem::path userDataFolder(const std::string& application);

/// The storage directory, made if need be, and locked against other instances while this lives.
class Storage {
public:
  explicit Storage(const std::filesystem::path& directory);

  std::filesystem::path file(const std::string& name) const { return folder / name; }

private:
  std::filesystem::path folder;
  Handle<std::FILE, fclose> lock;
};

}  // namespace platform

/*
 * Locates the asset and data folders and claims the storage directory for one process, throwing on
 * failure.
 */
#include "platform/io/Folders.h"

#include <sys/file.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace platform {

namespace fs = std::filesystem;

fs::path assetFolder() {
  return fs::read_symlink("/proc/self/exe").parent_path() / "assets";
}

void checkAssets(const fs::path& folder) {
  const auto require = [](const fs::path& file) {
    if (!fs::is_regular_file(file)) throw std::runtime_error(file.string() + ": missing asset");
  };
  // Needed first, since a manifest that cannot be opened would yield no names and pass the check.
  require(folder / "manifest.txt");
  std::ifstream manifest(folder / "manifest.txt");
  for (std::string name; std::getline(manifest, name);) require(folder / name);
}

fs::path userDataFolder(const std::string& application) {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // An empty variable counts as unset.
  if (dataHome && *dataHome) return fs::path(dataHome) / application;
  const char* home = std::getenv("HOME");
  if (!home) throw std::runtime_error("neither XDG_DATA_HOME nor HOME is set");
  return fs::path(home) / ".local/share" / application;
}

Storage::Storage(const fs::path& directory) : folder(fs::absolute(directory)) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) throw std::runtime_error(folder.string() + ": " + error.message());

  const std::string lockFile = file("instance.lock");
  // Append mode creates the file without truncating it, and "e" closes it on exec, so that a child
  // program cannot keep the lock.
  lock.reset(std::fopen(lockFile.c_str(), "ae"));
  if (!lock) throw std::runtime_error(lockFile + ": " + std::strerror(errno));
  // Does not wait: a lock held elsewhere fails at once. The lock goes when the file is closed,
  // also by the process ending, so a leftover file blocks nobody.
  if (flock(fileno(lock.get()), LOCK_EX | LOCK_NB) != 0) {
    throw std::runtime_error(lockFile + ": another instance is using this storage");
  }
}

}  // namespace platform

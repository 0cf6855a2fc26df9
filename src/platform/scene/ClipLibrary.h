#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/scene/Clip.h"

namespace platform {

/// The clips of the asset folder by name. A clip is read when it is first asked for.
class ClipLibrary {
public:
  explicit ClipLibrary(const std::filesystem::path& folder);
  ~ClipLibrary();

  /// A new instance on its first frame. Throws for an unknown name or a faulty file.
  std::shared_ptr<Clip> make(const std::string& name);

private:
  class Definitions;
  std::unique_ptr<Definitions> definitions;
};

}  // namespace platform

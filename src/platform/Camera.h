#pragma once

#include <filesystem>
#include <memory>

#include "platform/picture/Bitmap.h"
#include "platform/scene/Stage.h"

namespace platform {

/// Draws a stage into memory, with the same code that draws it into a window.
class Camera {
public:
  Camera(Size screen, const std::filesystem::path& assetFolder);
  ~Camera();

  const Bitmap& shoot(Stage& stage);
  void shootPng(Stage& stage, const std::filesystem::path& file);

private:
  struct Backend;
  std::unique_ptr<Backend> backend;
};

}  // namespace platform

#pragma once

#include <filesystem>

#include "platform/picture/Bitmap.h"

/// A baked picture holds its bitmap at full size and at ever smaller ones, so that loading never
/// decodes much more than the screen needs. Each level is a header and a PNG or JPEG image.
namespace platform {

void writePicture(const std::filesystem::path& file, const Bitmap& bitmap);

/// The picture scaled to this size. Throws if the file is missing or damaged.
Bitmap readPicture(const std::filesystem::path& file, int width, int height);

Bitmap readPng(const std::filesystem::path& file);

}  // namespace platform

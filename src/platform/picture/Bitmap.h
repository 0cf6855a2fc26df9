#pragma once

#include <cstdint>
#include <vector>

namespace platform {

/// Pixels as 0xAARRGGBB, alpha not premultiplied, row after row.
struct Bitmap {
  struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
  };

  Bitmap() = default;
  Bitmap(int columns, int rows)
      : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows) {}

  std::uint32_t* row(int y) { return pixels.data() + static_cast<std::size_t>(y) * width; }
  const std::uint32_t* row(int y) const {
    return pixels.data() + static_cast<std::size_t>(y) * width;
  }

  bool isOpaque() const;

  /// The least area that holds all that can be seen, with a clear pixel around it for filtering.
  Area visibleArea() const;

  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

/// The bitmap at another size, through a Catmull-Rom filter.
Bitmap resample(const Bitmap& source, int width, int height);

}  // namespace platform

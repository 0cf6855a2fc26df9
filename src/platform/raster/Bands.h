#pragma once

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

#include "platform/raster/Blit.h"

namespace platform::raster {

/// Shares out large drawings among threads, a band of rows at a time, so that a frame without a
/// graphics card takes little more than a millisecond. Between drawings its threads sleep.
class Bands {
public:
  Bands();
  ~Bands();
  Bands(const Bands&) = delete;
  Bands& operator=(const Bands&) = delete;

  /// Draws the box in bands, or at once where there is little to do, and returns when all is
  /// drawn.
  void draw(Box box, const std::function<void(Box)>& drawBand);

private:
  void drawClaimedBands(std::uint32_t drawingNumber);
  void drawBandsAsTheyCome(const std::stop_token& stop);

  int threads;

  // The drawing under way, written before its number is published.
  Box whole;
  const std::function<void(Box)>* drawing = nullptr;

  std::atomic<std::uint32_t> published = 0;
  /// The number of the drawing under way, its count of bands, and the next of them to draw.
  std::atomic<std::uint64_t> nextBand = 0;
  std::atomic<int> bandsDrawn = 0;
  std::vector<std::jthread> bandThreads;
};

}  // namespace platform::raster

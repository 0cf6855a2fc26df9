#include "platform/raster/Bands.h"

#include <algorithm>
#include <chrono>

namespace platform::raster {
namespace {

/// More threads than this gain little, as the rest of a frame is drawn on one.
constexpr unsigned mostThreads = 8;

/// Each thread's share comes in this many bands, so that one which finishes early takes more.
constexpr int bandsPerThread = 4;

/// Fewer pixels than this are drawn sooner than they are shared out.
constexpr int leastPixelsToShare = 16'384;

/// How long a helper stays awake after a drawing, for the next one of the same frame.
constexpr std::chrono::microseconds awakeAfterDrawing{500};

int threadCount() {
  return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1U, mostThreads));
}

/// Tells the processor that this is a busy wait.
void relax() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#endif
}

}  // namespace

Bands::Bands() : threads(threadCount()) {
  for (int helper = 1; helper < threads; ++helper) {
    helpers.emplace_back([this](const std::stop_token& stop) { help(stop); });
  }
}

Bands::~Bands() {
  for (auto& helper : helpers) helper.request_stop();
  ++published;
  published.notify_all();
}

void Bands::draw(Box box, const std::function<void(Box)>& drawBand) {
  if (threads == 1 || box.isEmpty() || box.width * box.height < leastPixelsToShare) {
    drawBand(box);
    return;
  }
  whole = box;
  bandCount = std::min(box.height, threads * bandsPerThread);
  drawing = &drawBand;
  bandsDrawn = 0;
  const std::uint32_t number = published + 1;
  nextBand = std::uint64_t{number} << 32;
  published = number;
  published.notify_all();
  drawClaimedBands(number);
  while (bandsDrawn < bandCount) relax();
}

void Bands::drawClaimedBands(std::uint32_t drawingNumber) {
  std::uint64_t claim = nextBand;
  while (claim >> 32 == drawingNumber) {
    const auto index = static_cast<int>(claim & 0xFFFFFFFF);
    if (index >= bandCount) return;
    if (!nextBand.compare_exchange_weak(claim, claim + 1)) continue;
    const int top = whole.y + whole.height * index / bandCount;
    const int bottom = whole.y + whole.height * (index + 1) / bandCount;
    (*drawing)({whole.x, top, whole.width, bottom - top});
    ++bandsDrawn;
    claim = nextBand;
  }
}

void Bands::help(const std::stop_token& stop) {
  // Counting from the number at construction, a helper that starts late still sees every change.
  std::uint32_t seen = 0;
  while (true) {
    const auto sleepAt = std::chrono::steady_clock::now() + awakeAfterDrawing;
    while (published == seen && std::chrono::steady_clock::now() < sleepAt) relax();
    published.wait(seen);
    if (stop.stop_requested()) return;
    seen = published;
    drawClaimedBands(seen);
  }
}

}  // namespace platform::raster

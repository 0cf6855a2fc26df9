#include "platform/raster/Bands.h"

#include <sched.h>

#include <algorithm>
#include <chrono>

namespace platform::raster {
namespace {

/// Each thread's share comes in this many bands, so that one which finishes early takes more.
constexpr int bandsPerThread = 4;

/// A box of fewer pixels than this is drawn sooner than it is shared out.
constexpr int leastPixelsToShare = 4096;

/// How long the drawing thread waits awake for the last bands of a drawing.
constexpr std::chrono::microseconds awakeForBands{100};

/// What a thread claims a band with: the drawing's number, its count of bands, the next band.
std::uint64_t claimWord(std::uint32_t drawingNumber, int bandCount, int nextBand) {
  return std::uint64_t{drawingNumber} << 32 | static_cast<std::uint64_t>(bandCount) << 16 |
         static_cast<std::uint64_t>(nextBand);
}

/// Every processor that the program may run on, which its affinity or a container's set of
/// processors can make fewer than the machine has. Showing the frames and playing the sounds take
/// little enough to share them.
int threadCount() {
#if defined(__linux__)
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) return std::max(1, CPU_COUNT(&allowed));
#endif
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

/// Tells the processor that this is a busy wait.
void relax() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#endif
}

}  // namespace

Bands::Bands() : threads(threadCount()) {
  // The thread that asks for a drawing draws too.
  for (int thread = 1; thread < threads; ++thread) {
    bandThreads.emplace_back([this](const std::stop_token& stop) { drawBandsAsTheyCome(stop); });
  }
}

Bands::~Bands() {
  for (auto& thread : bandThreads) thread.request_stop();
  ++published;
  published.notify_all();
}

void Bands::draw(Box box, const std::function<void(Box)>& drawBand) {
  if (threads == 1 || box.isEmpty() || box.width * box.height < leastPixelsToShare) {
    drawBand(box);
    return;
  }
  whole = box;
  drawing = &drawBand;
  bandsDrawn = 0;
  const int bandCount = std::min(box.height, threads * bandsPerThread);
  const std::uint32_t number = published + 1;
  nextBand = claimWord(number, bandCount, 0);
  published = number;
  published.notify_all();
  drawClaimedBands(number);
  // A band thread that the system has set aside must not be waited for awake.
  const auto sleepAt = std::chrono::steady_clock::now() + awakeForBands;
  for (int drawn = bandsDrawn; drawn < bandCount; drawn = bandsDrawn) {
    if (std::chrono::steady_clock::now() < sleepAt) {
      relax();
    } else {
      bandsDrawn.wait(drawn);
    }
  }
}

void Bands::drawClaimedBands(std::uint32_t drawingNumber) {
  // All that a thread reads before its claim succeeds is in the claim itself, so that a thread
  // late for one drawing cannot take a band of the next.
  std::uint64_t claim = nextBand;
  while (claim >> 32 == drawingNumber) {
    const auto bandCount = static_cast<int>(claim >> 16 & 0xFFFF);
    const auto index = static_cast<int>(claim & 0xFFFF);
    if (index >= bandCount) return;
    if (!nextBand.compare_exchange_weak(claim, claim + 1)) continue;
    const int top = whole.y + whole.height * index / bandCount;
    const int bottom = whole.y + whole.height * (index + 1) / bandCount;
    (*drawing)({whole.x, top, whole.width, bottom - top});
    if (++bandsDrawn == bandCount) bandsDrawn.notify_one();
    claim = nextBand;
  }
}

void Bands::drawBandsAsTheyCome(const std::stop_token& stop) {
  // Counting from the number at construction, a band thread that starts late still sees every
  // change.
  std::uint32_t seen = 0;
  while (true) {
    published.wait(seen);
    if (stop.stop_requested()) return;
    seen = published;
    drawClaimedBands(seen);
  }
}

}  // namespace platform::raster

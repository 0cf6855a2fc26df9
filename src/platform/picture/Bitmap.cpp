/*
 * Resizes bitmaps and finds which of their pixels can be seen. For a new size, the filter weights
 * of both axes are worked out once; then source rows are scaled across, summed down into target
 * rows and packed. Colours are multiplied by alpha while they are summed, so that clear pixels
 * lend no colour to their neighbours. Threads share the weights and write separate bands of rows.
 */
#include "platform/picture/Bitmap.h"

#include <algorithm>
#include <cmath>
#include <thread>

namespace platform {
namespace {

/// Blue, green and red times alpha, then alpha: the four lanes of one vector register.
using Premultiplied = float __attribute__((vector_size(16)));
using Lanes = std::int32_t __attribute__((vector_size(16)));

/// The source pixels that make one target pixel, along one axis.
struct Taps {
  int first;
  std::vector<float> weights;
};

// Gives 1 at distance 0, and 0 at distance 1 and from 2 on. Between 1 and 2 it is negative, which
// keeps edges sharp.
double catmullRom(double distance) {
  const double x = std::abs(distance);
  if (x < 1) return (1.5 * x - 2.5) * x * x + 1;
  return x < 2 ? ((-0.5 * x + 2.5) * x - 4) * x + 2 : 0;
}

// When shrinking, the filter widens with the step so that no source pixel is skipped. From 8 to 4,
// target pixel 1 has its centre at 2.5 and a reach of 4, so it takes source pixels 0 to 6, cut off
// at the left edge.
std::vector<Taps> tapsFor(int from, int to) {
  const double step = static_cast<double>(from) / to;
  const double spread = std::max(step, 1.0);
  std::vector<Taps> all(to);
  for (int i = 0; i < to; ++i) {
    const double centre = (i + 0.5) * step - 0.5;
    const int last = std::min(from - 1, static_cast<int>(std::floor(centre + 2 * spread)));
    Taps& taps = all[i];
    taps.first = std::max(0, static_cast<int>(std::ceil(centre - 2 * spread)));
    float sum = 0;
    for (int j = taps.first; j <= last; ++j) {
      sum += taps.weights.emplace_back(catmullRom((j - centre) / spread));
    }
    // Makes the weights add up to 1 even where the edge cut some off, so that a flat area keeps
    // its colour.
    for (float& weight : taps.weights) weight /= sum;
  }
  return all;
}

Premultiplied unpack(std::uint32_t pixel) {
  const auto byte = [pixel](int shift) { return static_cast<std::int32_t>(pixel >> shift & 255); };
  return __builtin_convertvector((Lanes{byte(0), byte(8), byte(16), 1}), Premultiplied) *
         static_cast<float>(byte(24));
}

std::uint32_t pack(Premultiplied sum) {
  // Alpha that would round to 0 gives a clear pixel, which also keeps the division below away from
  // zero.
  if (sum[3] < 0.5F) return 0;
  Premultiplied color = sum / sum[3];
  color[3] = sum[3];
  // Negative weights can push a sum past either end of the range beside a sharp edge.
  color = color < 0 ? 0 : color;
  color = color > 255 ? 255 : color;
  const auto bytes = __builtin_convertvector(color + 0.5F, Lanes);
  return static_cast<std::uint32_t>(bytes[3]) << 24 | bytes[2] << 16 | bytes[1] << 8 | bytes[0];
}

class Resampler {
public:
  Resampler(const Bitmap& from, Bitmap& to)
      : source(from),
        target(to),
        across(tapsFor(from.width, to.width)),
        down(tapsFor(from.height, to.height)) {
    // The rows one target row needs are consecutive and no more than this, so their remainders
    // differ and none overwrites another in the ring.
    for (const Taps& taps : down) ringSize = std::max(ringSize, taps.weights.size());
  }

  /// Each source row is scaled across once, into a ring of the rows that are still needed.
  void makeRows(int first, int end) const {
    std::vector<std::vector<Premultiplied>> ring(ringSize);
    std::vector<Premultiplied> scratch;
    int nextSourceRow = 0;
    for (int y = first; y < end; ++y) {
      const Taps& taps = down[y];
      const int endSourceRow = taps.first + static_cast<int>(taps.weights.size());
      // Skips the rows above this band, then goes on where the last target row stopped, which
      // works because the taps only ever move down.
      for (nextSourceRow = std::max(nextSourceRow, taps.first); nextSourceRow < endSourceRow;
           ++nextSourceRow) {
        scaleAcross(nextSourceRow, scratch, ring[nextSourceRow % ringSize]);
      }
      scratch.assign(target.width, Premultiplied{});
      for (std::size_t k = 0; k < taps.weights.size(); ++k) {
        const auto& row = ring[(taps.first + k) % ringSize];
        const float weight = taps.weights[k];
        for (int x = 0; x < target.width; ++x) scratch[x] += row[x] * weight;
      }
      std::ranges::transform(scratch, target.row(y), pack);
    }
  }

private:
  void scaleAcross(int y, std::vector<Premultiplied>& unpacked,
                   std::vector<Premultiplied>& scaled) const {
    unpacked.resize(source.width);
    std::transform(source.row(y), source.row(y + 1), unpacked.begin(), unpack);
    scaled.resize(target.width);
    for (int x = 0; x < target.width; ++x) {
      const Premultiplied* pixel = &unpacked[across[x].first];
      Premultiplied sum{};
      for (const float weight : across[x].weights) sum += *pixel++ * weight;
      scaled[x] = sum;
    }
  }

  const Bitmap& source;
  Bitmap& target;
  std::vector<Taps> across;
  std::vector<Taps> down;
  std::size_t ringSize = 1;
};

bool isClear(std::uint32_t pixel) {
  return pixel >> 24 == 0;
}

}  // namespace

bool Bitmap::isOpaque() const {
  return std::ranges::all_of(pixels, [](std::uint32_t pixel) { return pixel >> 24 == 255; });
}

// A lone visible pixel at column 5, row 3 of a 10 by 10 bitmap gives x 4, y 2 and a size of 3 by
// 3. The margin stops at the bitmap's edge, and a wholly clear bitmap gives a single pixel.
Bitmap::Area Bitmap::visibleArea() const {
  int left = width, right = 0, top = height, bottom = 0;
  for (int y = 0; y < height; ++y) {
    int from = 0, to = width;
    while (from < to && isClear(row(y)[from])) ++from;
    while (from < to && isClear(row(y)[to - 1])) --to;
    if (from == to) continue;
    left = std::min(left, std::max(from - 1, 0));
    right = std::max(right, std::min(to + 1, width));
    top = std::min(top, std::max(y - 1, 0));
    bottom = std::min(y + 2, height);
  }
  return left < right ? Area{left, top, right - left, bottom - top} : Area{0, 0, 1, 1};
}

Bitmap resample(const Bitmap& source, int width, int height) {
  if (width == source.width && height == source.height) return source;
  Bitmap target(width, height);
  const Resampler resampler(source, target);

  // A backdrop is what a page waits for, so it is shared out in bands.
  constexpr std::size_t pixelsPerBand = 500'000;
  // A target of 1920 by 1080 has 2,073,600 pixels and so gets 5 bands.
  const int bands = std::min(static_cast<int>(target.pixels.size() / pixelsPerBand) + 1, 8);
  {
    // Leaving this block joins the threads, so the target is complete before it is returned.
    std::vector<std::jthread> others;
    for (int band = 1; band < bands; ++band) {
      others.emplace_back(&Resampler::makeRows, &resampler, height * band / bands,
                          height * (band + 1) / bands);
    }
    resampler.makeRows(0, height / bands);
  }
  return target;
}

}  // namespace platform

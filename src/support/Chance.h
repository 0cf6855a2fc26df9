#pragma once

#include <vector>

#include "platform/Random.h"
#include "support/SharedInstance.h"

namespace casino {

/// Where a random number comes from.
enum class Source {
  Plain,  ///< Fresh from the generator.
  Pool,   ///< From the numbers that were drawn ahead.
};

/// All chance of a run, behind `Common::rand`.
class Chance : public SharedInstance<Chance> {
public:
  static constexpr std::size_t poolSize = 100'000;

  explicit Chance(std::uint64_t seed) : random(seed) {}

  /// Starts over, with an empty pool.
  void reseed(std::uint64_t seed) {
    random = platform::Random(seed);
    randArr.clear();
  }

  double next(Source source) {
    if (source == Source::Plain) return random.next();
    if (randArr.empty()) refill();
    const double number = randArr.back();
    randArr.pop_back();
    return number;
  }

private:
  void refill() {
    randArr.resize(poolSize);
    for (double& number : randArr) number = random.next();
  }

  platform::Random random;
  std::vector<double> randArr;
};

}  // namespace casino

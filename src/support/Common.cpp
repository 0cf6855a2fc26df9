/*
 * Shuffles indexes, formats durations and picks an opening bet for the pages.
 */
#include "support/Common.h"

#include <numeric>

namespace casino {

std::vector<int> Common::shuffleIndexes(int count) {
  std::vector<int> indexes(count);
  std::iota(indexes.begin(), indexes.end(), 0);
  // Each step settles one place from the end; randRange includes last, so an index may stay put.
  for (int last = count - 1; last > 0; --last)
    std::swap(indexes[last], indexes[randRange(0, last)]);
  return indexes;
}

std::string Common::secToString(Seconds seconds) {
  const auto twoDigits = [](Seconds value) {
    return (value < 10 ? ":0" : ":") + std::to_string(value);
  };
  return std::to_string(seconds / 3600) + twoDigits(seconds / 60 % 60) + twoDigits(seconds % 60);
}

int Common::initHalvettaBet(double units, int lines) {
  constexpr int spinsAfforded = 20;
  int chosen = halvettaBets.front();
  for (const int bet : halvettaBets) {
    // With 1000 units and 5 lines, a bet of 10 needs exactly 1000 and is chosen.
    if (bet * lines * spinsAfforded <= units) chosen = bet;
  }
  return chosen;
}

}  // namespace casino

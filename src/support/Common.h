#pragma once

#include <array>
#include <string>
#include <vector>

#include "support/Basics.h"
#include "support/Chance.h"

namespace casino {

/// Tables and helpers that several pages share.
struct Common {
  Common() = delete;

  static constexpr std::array halvettaBets{1,  2,  3,  4,   5,   10,  15,  20,
                                           30, 40, 50, 100, 200, 300, 400, 500};
  static constexpr std::array halvetta9Lines{1, 3, 5, 7, 9};

  /// By draw kind: free, bronze, silver, gold.
  static constexpr std::array cardsBonusMultiplier{1, 25, 50, 150};

  /// Between two free card draws.
  static inline Seconds bonusInterval = 14'400;

  /// From 0 up to, but never, 1.
  static double rand(Source source = Source::Plain) { return Chance::instance().next(source); }

  /// Both ends included. Takes a number from the source even if there is only one choice.
  static int randRange(int min, int max, Source source = Source::Plain) {
    return static_cast<int>(rand(source) * (max - min + 1)) + min;
  }

  /// 0 to count - 1, every order being as likely as any other.
  static std::vector<int> shuffleIndexes(int count);

  /// 14400 reads "4:00:00".
  static std::string secToString(Seconds seconds);

  /// The largest bet whose stake fits twenty times into so many game credits, else the smallest.
  static int initHalvettaBet(double units, int lines);
};

}  // namespace casino

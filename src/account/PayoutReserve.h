#pragma once

#include "support/Basics.h"

namespace casino {

/// The part of the account that steers outcomes.
struct PayoutReserve {
  /// In units. Stakes feed it, wins drain it, and nothing pays more than it holds.
  double maxWin = 50'000;

  /// Units to a game credit.
  const Money denomination = 10;
  const double percentage = 95;

  bool covers(Money gameCredits) const {
    return static_cast<double>(gameCredits * denomination) <= maxWin;
  }
};

}  // namespace casino

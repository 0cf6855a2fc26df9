/*
 * Turns an amount in tenths into text with one decimal.
 */
#pragma once

#include <string>

#include "support/Basics.h"

namespace casino {

/// 125 tenths read "12.5".
inline std::string tenthsToString(Money tenths) {
  // The sign is written apart because -5 / 10 is 0 and would lose it; -5 reads "-0.5".
  return (tenths < 0 ? "-" : "") + std::to_string(std::abs(tenths) / 10) + '.' +
         std::to_string(std::abs(tenths) % 10);
}

}  // namespace casino

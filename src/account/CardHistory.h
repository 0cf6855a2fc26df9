#pragma once

#include <array>

#include "support/Common.h"

namespace casino {

/// The red suits come first.
enum CardCode { Diamonds, Hearts, Clubs, Spades };

/// The last cards shown, newest first. A new history is made up.
template <std::size_t length>
std::array<int, length> randomCardHistory() {
  std::array<int, length> cards{};
  for (int& card : cards) card = Common::randRange(Diamonds, Spades);
  return cards;
}

/// The card history of the all-in page. It is not stored.
struct GambleBonusProperties {
  std::array<int, 4> gambleIcons = randomCardHistory<4>();
};

}  // namespace casino

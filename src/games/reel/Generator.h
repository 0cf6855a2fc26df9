#pragma once

#include "account/PayoutReserve.h"
#include "games/reel/Screen.h"
#include "support/Common.h"

/// The steps from which every game builds its generator. The number, order and source of their
/// draws are part of the rules: a seed must always give the same game.
namespace casino {

/// Each index, repeated by its weight; then a tail of one more value.
template <auto weights, int tailValue = 0, std::size_t tailLength = 0>
constexpr auto makeStrip() {
  constexpr std::size_t length = [] {
    std::size_t sum = tailLength;
    for (const int weight : weights) sum += weight;
    return sum;
  }();
  std::array<std::uint8_t, length> strip{};
  strip.fill(tailValue);
  auto place = strip.begin();
  for (std::uint8_t index = 0; const int weight : weights)
    place = std::fill_n(place, weight, index++);
  return strip;
}

using Strip = std::span<const std::uint8_t>;

/// An entry of the strip, drawn again for as long as it is an excluded symbol.
inline Symbol drawSymbol(Strip strip, SymbolSet excluded, Source source) {
  while (true) {
    const Symbol symbol = strip[Common::randRange(0, static_cast<int>(strip.size()) - 1, source)];
    if (!excluded.contains(symbol)) return symbol;
  }
}

/// Three symbols from `draw(those drawn so far)`, shuffled into rows.
Column drawColumn(Source shuffleSource, auto draw) {
  Column drawn{};
  SymbolSet soFar;
  for (Symbol& symbol : drawn) soFar = soFar.with(symbol = draw(soFar));

  Column rows{};
  for (int row = 0, last = rowCount - 1; row < rowCount; ++row, --last) {
    Symbol& picked = drawn[Common::randRange(0, last, shuffleSource)];
    rows[row] = picked;
    picked = drawn[last];
  }
  return rows;
}

/// The columns from `draw(reel)`, left to right.
Screen drawScreen(int reelCount, auto draw) {
  Screen screen;
  screen.reelCount = reelCount;
  for (int reel = 0; reel < reelCount; ++reel) std::ranges::copy(draw(reel), &screen.at(reel, 0));
  return screen;
}

/// Five columns of symbols from `draw(those drawn so far, reel)`.
Screen drawFiveReels(Source shuffleSource, auto draw) {
  return drawScreen(mostReels, [&](int reel) {
    return drawColumn(shuffleSource, [&](SymbolSet soFar) { return draw(soFar, reel); });
  });
}

auto drawUntil(auto draw, auto isWanted) {
  while (true) {
    const auto drawn = draw();
    if (isWanted(drawn)) return drawn;
  }
}

/// The terms on which a spin is played.
struct Spin {
  const PayoutReserve& reserve;
  int lines;
  Money betPerLine;
  int freeGames = 0;       ///< Awarded so far in the running series.
  Money runningTotal = 0;  ///< Of that series, in game credits.

  bool isFree() const { return freeGames > 0; }

  /// What the player holds after winning so many bets per line.
  Money totalWith(int bets) const { return runningTotal + bets * betPerLine; }
};

struct Outcome {
  Screen screen;
  Money paid = 0;  ///< The spin's win, or the new running total of a series.
  int freeGamesAwarded = 0;
};

/// Some staked spins lose outright, more of them the larger the divisor. Every other spin takes the
/// first candidate that the reserve covers, and loses if there is none.
auto drawUnderReserve(const Spin& spin, double nullScreenDivisor, Source testSource,
                      auto drawCandidate, auto drawLosing) {
  constexpr int mostCandidates = 1001;
  const bool unlucky = Common::rand(testSource) < 1 - spin.reserve.percentage / nullScreenDivisor;
  if (unlucky && !spin.isFree()) return drawLosing();
  for (int tries = 0; tries < mostCandidates; ++tries) {
    const auto candidate = drawCandidate();
    if (spin.reserve.covers(candidate.paid)) return candidate;
  }
  return drawLosing();
}

}  // namespace casino

#pragma once

#include "games/reel/Generator.h"

namespace casino {

constexpr int classicLines = 5;

/// The reels of the classic games. Each favours one symbol, so that stacks of it are common.
struct ClassicGenerator {
  /// The only symbols that a reel never shows twice.
  static constexpr SymbolSet singles{6, 7};

  Strip slotsDistribution;
  std::array<int, 8> favouredWeight;  ///< Added to the weight of a reel's favoured symbol.

  Symbol drawFavoured(Source source) const {
    // The roll for whether the reel has a favourite at all, at a chance of 100 per cent.
    Common::randRange(0, 99, source);
    return drawSymbol(slotsDistribution, {}, source);
  }

  Symbol getRandomSlot(SymbolSet exclusions, Symbol favoured = noSymbol,
                       Source source = Source::Plain) const {
    const int length = static_cast<int>(slotsDistribution.size());
    const int extra = favoured == noSymbol ? 0 : favouredWeight[favoured];
    return drawUntil(
        [&] {
          const int place = Common::randRange(0, length + extra - 1, source);
          return place < length ? slotsDistribution[place] : favoured;
        },
        [&](Symbol symbol) { return !(exclusions & singles).contains(symbol); });
  }
};

Screen drawLosingScreen(auto getRandomSlots, auto getWin) {
  return drawUntil([=] { return getRandomSlots(Source::Plain); },
                   [=](const Screen& screen) { return getWin(screen) == 0; });
}

Outcome drawClassicOutcome(const Spin& spin, double nullScreenDivisor, auto getRandomSlots,
                           auto getWin) {
  const auto drawCandidate = [&] {
    const Screen screen = getRandomSlots(Source::Pool);
    return Outcome{screen, spin.totalWith(getWin(screen))};
  };
  return drawUnderReserve(spin, nullScreenDivisor, Source::Pool, drawCandidate,
                          [=] { return Outcome{drawLosingScreen(getRandomSlots, getWin)}; });
}

}  // namespace casino

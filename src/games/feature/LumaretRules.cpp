/*
 * Draws Lumaret screens and works out what they pay. Candidates and losing screens alike are built
 * symbol by symbol through getRandomSlot, which decides where a bonus may land. drawOutcome scores
 * a candidate and keeps a losing screen as the fallback.
 */
#include "games/feature/LumaretRules.h"

namespace casino::lumaret {
namespace {

constexpr double nullScreenDivisor = 146;

/// More bonus entries at the end of the strip, which only free games reach.
constexpr int bonusDistribution = 9;
// The listed counts add up to 119 and the tail makes 128, so the bonus holds 7 of 119 entries in a
// staked spin and 16 of 128 in a free one.
constexpr auto slotsDistribution =
    makeStrip<std::array{20, 20, 15, 15, 15, 8, 7, 6, 6, 7}, bonusSlotIndex, bonusDistribution>();

bool awards(const Screen& screen) {
  // This counts symbols, not reels; it relies on getRandomSlot keeping the bonus off reels 1 and
  // 3.
  return screen.count(bonusSlotIndex) == 3;
}

Screen getRandomSlots(bool freeGameWeights, Source source) {
  return drawFiveReels(source, [=](SymbolSet soFar, int reel) {
    return getRandomSlot(soFar, reel, freeGameWeights, source);
  });
}

Outcome score(const Spin& spin, const Screen& screen) {
  // withWilds changes only its own copy, so the bonus symbols are still there for awards to count,
  // even in a free spin where they also served as wilds.
  return {screen, spin.totalWith(getWin(screen, spin.lines, spin.isFree())),
          awards(screen) ? freeGames : 0};
}

}  // namespace

Screen withWilds(Screen screen, bool bonusAsWild) {
  if (bonusAsWild) std::ranges::replace(screen.cells, bonusSlotIndex, wildSlotIndex);
  return screen;
}

int getWin(const Screen& screen, int lines, bool bonusAsWild) {
  return lineRules.getLinesWin(withWilds(screen, bonusAsWild), lines);
}

Symbol getRandomSlot(SymbolSet excluded, int reel, bool freeGameWeights, Source source) {
  const Strip strip = slotsDistribution;
  return drawSymbol(strip.first(strip.size() - (freeGameWeights ? 0 : bonusDistribution)),
                    excluded.with(bonusSlotIndex, reel % 2 == 1), source);
}

Screen getRandomNullSlots() {
  // Testing with the bonus as wild and with the most lines makes the screen a loser for staked and
  // free spins alike. The award needs its own test, because three bonus symbols can pay nothing on
  // the lines.
  return drawUntil(
      [] { return getRandomSlots(false, Source::Plain); },
      [](const Screen& screen) { return getWin(screen, mostLines, true) == 0 && !awards(screen); });
}

Outcome drawOutcome(const Spin& spin) {
  return drawUnderReserve(
      spin, nullScreenDivisor, Source::Pool,
      [&] { return score(spin, getRandomSlots(spin.isFree(), Source::Pool)); },
      [&] {
        // A losing screen leaves the running total as it was and awards no games.
        return Outcome{getRandomNullSlots(), spin.runningTotal};
      });
}

}  // namespace casino::lumaret

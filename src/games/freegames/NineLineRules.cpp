/*
 * Draws and scores the nine-line screens. `drawOutcome` lets the shared reserve step choose
 * between scored candidates and a losing screen. Both are drawn symbol by symbol from one weighted
 * strip, whose usable length depends on the free games awarded so far.
 */
#include "games/freegames/NineLineRules.h"

namespace casino::nine_line {
namespace {

constexpr double nullScreenDivisor = 131;
constexpr std::array distributionArray{40, 40, 40, 40, 30, 30, 25, 25, 22, 16, 16, 12, 9};
constexpr int bonusSlotAdd = 10;
// The weights give 345 entries, 9 of them bonuses, and the tail adds 10. The bonus index has to
// stay last, so that cutting the end removes nothing else.
constexpr auto slotsDistribution = makeStrip<distributionArray, bonusSlotIndex, bonusSlotAdd>();

/// How many of the bonus entries at the end of the strip are out of reach. One always stays.
int bonusStripCut(int freeGamesAwarded) {
  if (freeGamesAwarded == 0) return bonusSlotAdd;
  // After 15 games nothing is cut and 19 bonus entries count; after 30 one is cut; from 285 on the
  // cut stays at 18.
  return std::min(freeGamesAwarded / freeGames - 1, distributionArray.back() + bonusSlotAdd - 1);
}

Screen getRandomSlots(int freeGamesAwarded, Source source) {
  return drawFiveReels(
      source, [=](SymbolSet soFar, int) { return getRandomSlot(soFar, freeGamesAwarded, source); });
}

Outcome score(const Spin& spin, const Screen& screen) {
  return {screen, spin.totalWith((spin.isFree() ? bonusMulti : 1) * getWin(screen, spin.lines)),
          screen.count(bonusSlotIndex) >= 3 ? freeGames : 0};
}

}  // namespace

int getWin(const Screen& screen, int lines) {
  const int bonusPay = payFor(payTable[bonusSlotIndex], screen.count(bonusSlotIndex));
  return bonusPay * lines + lineRules.getLinesWin(screen, lines);
}

Symbol getRandomSlot(SymbolSet excluded, int freeGamesAwarded, Source source) {
  const Strip strip = slotsDistribution;
  return drawSymbol(strip.first(strip.size() - bonusStripCut(freeGamesAwarded)), excluded, source);
}

Screen getRandomNullSlots() {
  // Two bonus symbols already pay, so a screen without a win can't award free games either.
  return drawUntil([] { return getRandomSlots(0, Source::Plain); },
                   [](const Screen& screen) { return getWin(screen, mostLines) == 0; });
}

Outcome drawOutcome(const Spin& spin) {
  return drawUnderReserve(
      spin, nullScreenDivisor, Source::Pool,
      [&] { return score(spin, getRandomSlots(spin.freeGames, Source::Pool)); },
      [&] {
        // A losing free spin hands back the running total, or the series would forfeit its earlier
        // wins.
        return Outcome{getRandomNullSlots(), spin.runningTotal};
      });
}

}  // namespace casino::nine_line

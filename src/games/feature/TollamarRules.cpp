#include "games/feature/TollamarRules.h"

namespace casino::tollamar {
namespace {

constexpr double nullScreenDivisor = 119;
constexpr auto slotsDistribution = makeStrip<std::array{20, 20, 20, 14, 14, 8, 7, 6, 6, 7, 8}>();

/// Half of the Vorlicks at the end of the strip can be reached only in free games.
constexpr std::size_t baseGameReach = 126;

// This game never draws from the pool.
Screen getRandomSlots(bool freeGameWeights) {
  return drawFiveReels(Source::Plain, [=](SymbolSet soFar, int reel) {
    return getRandomSlot(soFar, reel, freeGameWeights);
  });
}

Outcome score(const Spin& spin, const Screen& screen) {
  const bool doubles = spin.isFree() && screen.rowWith(vorlickSlotIndex, vorlickReel);
  const bool awards = !spin.isFree() && bonusRun(screen).count() >= 3;
  return {screen, spin.totalWith(getWin(screen, spin.lines)) * (doubles ? 2 : 1),
          awards ? freeGames : 0};
}

}  // namespace

CellSet bonusRun(const Screen& screen) {
  CellSet run;
  for (int reel = 0; reel < mostReels; ++reel) {
    const auto row = screen.rowWith(bonusSlotIndex, reel);
    if (!row) break;
    run.set(cellAt(reel, *row));
  }
  return run;
}

int getWin(const Screen& screen, int lines) {
  const int bonusPay = payFor(payTable[bonusSlotIndex], static_cast<int>(bonusRun(screen).count()));
  return bonusPay * lines + lineRules.getLinesWin(screen, lines);
}

Symbol getRandomSlot(SymbolSet excluded, int reel, bool freeGameWeights) {
  const Strip strip = slotsDistribution;
  return drawSymbol(freeGameWeights ? strip : strip.first(baseGameReach),
                    excluded.with(vorlickSlotIndex, reel != vorlickReel), Source::Plain);
}

Screen getRandomNullSlots() {
  return drawUntil([] { return getRandomSlots(false); },
                   [](const Screen& screen) { return getWin(screen, mostLines) == 0; });
}

Outcome drawOutcome(const Spin& spin) {
  // A Vorlick doubles the total even on the screen of last resort, which the reserve is not asked
  // about.
  return drawUnderReserve(
      spin, nullScreenDivisor, Source::Plain,
      [&] { return score(spin, getRandomSlots(spin.isFree())); },
      [&] { return score(spin, getRandomNullSlots()); });
}

}  // namespace casino::tollamar

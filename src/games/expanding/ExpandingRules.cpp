/*
 * Draws and scores screens for a game in which a drawn symbol can pay anywhere. That symbol is
 * passed along to the scoring, and noSymbol switches its pay off. An outcome is either a scored
 * screen from the pool or a losing screen that leaves the running total as it is.
 */
#include "games/expanding/ExpandingRules.h"

namespace casino::expanding {
namespace {

constexpr double nullScreenDivisor = 124;
constexpr auto slotsDistribution = makeStrip<std::array{40, 40, 40, 36, 36, 14, 14, 12, 8, 7}>();

Screen getRandomSlots(Source source) {
  return drawFiveReels(source, [=](SymbolSet soFar, int) { return getRandomSlot(soFar, source); });
}

Outcome score(const Spin& spin, const Screen& screen, Symbol bonusSymbol) {
  return {screen, spin.totalWith(getWin(screen, spin.lines, bonusSymbol)),
          screen.count(bonusSlotIndex) >= 3 ? freeGames : 0};
}

}  // namespace

int expandingSymbolWin(const Screen& screen, Symbol bonusSymbol) {
  // The test guards the index, as noSymbol has no row in the pay table.
  return bonusSymbol == noSymbol ? 0 : payFor(payTable[bonusSymbol], screen.count(bonusSymbol));
}

int getWin(const Screen& screen, int lines, Symbol bonusSymbol) {
  const int scatterPay = payFor(payTable[bonusSlotIndex], screen.count(bonusSlotIndex));
  // On ten lines, three bonus symbols and three of a drawn symbol 5 add (2 + 30) * 10 = 320 bets
  // per line.
  return (scatterPay + expandingSymbolWin(screen, bonusSymbol)) * lines +
         lineRules.getLinesWin(screen, lines);
}

std::string getBonusSymbolPaymentsText(Symbol symbol, Money bet) {
  std::string text;
  for (int count = mostReels; count > 0; --count) {
    const int pay = payFor(payTable[symbol], count);
    if (pay > 0) text += std::to_string(count) + " - " + std::to_string(pay * bet) + '\n';
  }
  return text;
}

Symbol getRandomSlot(SymbolSet excluded, Source source) {
  return drawSymbol(slotsDistribution, excluded, source);
}

Symbol getRandomBonusSymbol() {
  // The range ends below symbol 9, so the wild scatter is never the one that expands.
  return Common::randRange(0, topSymbol);
}

Screen getRandomNullSlots(Symbol bonusSymbol) {
  return drawUntil(
      [] { return getRandomSlots(Source::Plain); },
      [=](const Screen& screen) { return getWin(screen, mostLines, bonusSymbol) == 0; });
}

Outcome drawOutcome(const Spin& spin, Symbol bonusSymbol) {
  return drawUnderReserve(
      spin, nullScreenDivisor, Source::Pool,
      [&] { return score(spin, getRandomSlots(Source::Pool), bonusSymbol); },
      [&] {
        // No award is needed here: three bonus symbols pay at least 2 a line, so a screen that
        // scores zero has fewer than three.
        return Outcome{getRandomNullSlots(bonusSymbol), spin.runningTotal};
      });
}

}  // namespace casino::expanding

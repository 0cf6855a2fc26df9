/*
 * Draws and scores three-reel screens. The field bonus is part of getWin, which both the
 * losing-screen draw and the outcome draw use, so they take it into account.
 */
#include "games/classic/ZephrinRules.h"

namespace casino::zephrin {
namespace {

constexpr int reelCount = 3;
constexpr double nullScreenDivisor = 121;
constexpr SymbolSet fieldBonusSymbols{1, 2, 3, 4};
constexpr auto slotsDistribution = makeStrip<std::array{3, 5, 5, 5, 5, 4, 3, 2}>();
constexpr ClassicGenerator generator{slotsDistribution, {2, 40, 40, 40, 40, 2, 0, 0}};

Column getRandomColumn(Source source) {
  const Symbol favoured = generator.drawFavoured(source);
  return drawColumn(
      source, [=](SymbolSet soFar) { return generator.getRandomSlot(soFar, favoured, source); });
}

Screen getRandomSlots(Source source) {
  return drawScreen(reelCount, [=](int) { return getRandomColumn(source); });
}

}  // namespace

int getFieldBonus(const Screen& screen) {
  // Any cell would do: if the field is full, they all hold the same symbol.
  const Symbol symbol = screen.at(0, 0);
  const bool isFull =
      fieldBonusSymbols.contains(symbol) && screen.count(symbol) == reelCount * rowCount;
  // Symbol 1 gives 5 * 40 = 200 here. getLinesWin already pays 200 for the five lines, so getWin
  // returns 400 for the screen.
  return isFull ? classicLines * payFor(payTable[symbol], reelCount) : 0;
}

int getWin(const Screen& screen) {
  return lineRules.getLinesWin(screen, classicLines) + getFieldBonus(screen);
}

Symbol getRandomSlot(SymbolSet exclusions) {
  return generator.getRandomSlot(exclusions);
}

Screen getRandomNullSlots() {
  return drawLosingScreen(getRandomSlots, getWin);
}

Outcome drawOutcome(const Spin& spin) {
  return drawClassicOutcome(spin, nullScreenDivisor, getRandomSlots, getWin);
}

}  // namespace casino::zephrin

/*
 * Draws and scores the screens of a game that plays all its lines on every spin. The losing-screen
 * draw and the outcome draw are both handed getWin, so they judge a screen alike.
 */
#include "games/classic/OskaloRules.h"

namespace casino::oskalo {
namespace {

constexpr double nullScreenDivisor = 113;
constexpr auto slotsDistribution = makeStrip<std::array{8, 8, 8, 8, 6, 6, 6, 4}>();
constexpr ClassicGenerator generator{slotsDistribution, {70, 70, 70, 70, 50, 50, 50, 50}};

/// The favourite weighs in only for candidates, which come from the pool; the symbols themselves
/// are always fresh draws.
Column getRandomColumn(Source source) {
  // One favourite is drawn for the column as a whole, before any of its symbols.
  const Symbol topSlotIndex = generator.drawFavoured(source);
  const Symbol favoured = source == Source::Pool ? topSlotIndex : noSymbol;
  return drawColumn(source,
                    [=](SymbolSet soFar) { return generator.getRandomSlot(soFar, favoured); });
}

Screen getRandomSlots(Source source) {
  return drawScreen(mostReels, [=](int) { return getRandomColumn(source); });
}

}  // namespace

int getWin(const Screen& screen) {
  const int scatterPay = payFor(payTable[scatterSlotIndex], screen.count(scatterSlotIndex));
  // Three scatters pay 2 on each of the five lines, so 10 bets per line. They are barred from the
  // line wins.
  return scatterPay * classicLines + lineRules.getLinesWin(screen, classicLines);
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

}  // namespace casino::oskalo

/*
 * Draws Ravinel screens, prices them and moves the pirates between spins. The crew shapes both the
 * draw and the pay: it changes the strip, keeps some symbols out from under a pirate, and decides
 * through collectors which cells are wild and open chests. An empty crew means a staked spin,
 * while a crew of noPirates is a free spin in which a ship still counts. walk turns one screen's
 * collectors into the crew of the next.
 */
#include "games/feature/RavinelRules.h"

namespace casino::ravinel {
namespace {

constexpr double nullScreenDivisor = 144;

// More bonus entries follow the strip. The outer reels reach some of them, more in free games.
constexpr int leftBonusDistibution = 2;
constexpr int addLeftBonusDistibution = 5;
constexpr int addRightBonusDistibution = 2;
constexpr int bonusTail = leftBonusDistibution + addLeftBonusDistibution + addRightBonusDistibution;
constexpr auto slotsDistribution =
    makeStrip<std::array{20, 20, 20, 14, 14, 10, 9, 6, 6, 5, 2, 10}, bonusSlotIndex, bonusTail>();

constexpr std::array chestMulties{2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 25, 30, 40, 50};
// Each count belongs to the multiplier at the same index. Of the 54 entries, 7 lead to a
// multiplier of 2 and one to 50.
constexpr auto chestDistribution =
    makeStrip<std::array{7, 7, 7, 5, 5, 5, 3, 3, 3, 2, 2, 2, 1, 1, 1}>();

int tailReached(int reel, bool freeGameWeights) {
  // The ship's reel reaches 2 extra entries in a staked spin and 7 in a free one; the island's
  // reel reaches 0 and 2.
  if (reel == shipReel)
    return leftBonusDistibution + (freeGameWeights ? addLeftBonusDistibution : 0);
  return reel == islandReel && freeGameWeights ? addRightBonusDistibution : 0;
}

int pirateRow(const Crew& crew, int reel) {
  // The array begins with reel 1, so a pirate on reel 3 is at index 2, and the ship's reel must be
  // ruled out before indexing.
  return crew && reel != shipReel ? (*crew)[reel - 1] : noPirate;
}

CellSet pirateCells(const Crew& crew) {
  CellSet cells;
  for (int reel = 0; reel < mostReels; ++reel) {
    if (const int row = pirateRow(crew, reel); row != noPirate) cells.set(cellAt(reel, row));
  }
  return cells;
}

/// A pirate never stands on a scatter or on the island.
Column getRandomColumn(int reel, const Crew& crew, Source source) {
  const int row = pirateRow(crew, reel);
  const auto draw = [&](SymbolSet soFar) {
    return getRandomSlot(soFar, reel, crew.has_value(), source);
  };
  // The whole column is drawn again until the pirate's row is acceptable. A ban inside draw would
  // keep the island off the other rows as well.
  return drawUntil([&] { return drawColumn(source, draw); },
                   [row](const Column& column) {
                     // The row test must come first, because noPirate is not a valid index. A
                     // shark is allowed to land there.
                     return row == noPirate ||
                            !SymbolSet{scatterSlotIndex, bonusSlotIndex}.contains(column[row]);
                   });
}

Screen getRandomSlots(const Crew& crew, Source source) {
  return drawScreen(mostReels, [&](int reel) { return getRandomColumn(reel, crew, source); });
}

ChestOutcome drawCandidate(const Spin& spin, const Crew& crew) {
  const Screen screen = getRandomSlots(crew, Source::Pool);
  const ChestFinds chests = genChestsWin(screen, crew, Source::Pool);
  int bets = getWin(screen, spin.lines, crew);
  // A find pays on the whole stake, so a multiplier of 3 on 20 lines adds 60 line bets.
  for (const ChestFind& find : chests) bets += find.multiplier * spin.lines;
  // Only the outer reels can hold the bonus, so two of them are a ship and an island. Free spins
  // are not ruled out and can award more games.
  return {{screen, spin.totalWith(bets), screen.count(bonusSlotIndex) == 2 ? freeGames : 0},
          chests};
}

}  // namespace

CellSet sharkBites(const Screen& screen, const Crew& crew) {
  return pirateCells(crew) & screen.cellsWith(sharkSlotIndex);
}

CellSet collectors(const Screen& screen, const Crew& crew) {
  // Without this, a ship would be wild in staked spins too.
  if (!crew) return {};
  CellSet cells = pirateCells(crew) & ~sharkBites(screen, crew);
  if (const auto row = screen.rowWith(bonusSlotIndex, shipReel)) cells.set(cellAt(shipReel, *row));
  return cells;
}

Screen withWilds(Screen screen, const Crew& crew) {
  // The collectors are worked out in full before the first cell is overwritten, so covering a ship
  // or a shark-free pirate does not affect the choice.
  forEachCell(collectors(screen, crew), [&](int cell) { screen.cells[cell] = wildSlotIndex; });
  return screen;
}

int getWin(const Screen& screen, int lines, const Crew& crew) {
  // Counted on the screen as drawn, since withWilds covers the ship. Ship and island on 20 lines
  // give 5 * 20 = 100.
  const int anywhere = payFor(payTable[bonusSlotIndex], screen.count(bonusSlotIndex)) +
                       payFor(payTable[scatterSlotIndex], screen.count(scatterSlotIndex));
  return anywhere * lines + lineRules.getLinesWin(withWilds(screen, crew), lines);
}

ChestFinds genChestsWin(const Screen& screen, const Crew& crew, Source source) {
  ChestFinds finds;
  forEachCell(collectors(screen, crew), [&](int collector) {
    forEachCell(screen.cellsWith(chestSlotIndex), [&](int chest) {
      const int reelOffset = reelOf(chest) - reelOf(collector);
      const int rowOffset = rowOf(chest) - rowOf(collector);
      // The offsets may both be 0, so a chest under the pirate himself counts. A chest next to two
      // collectors is found twice, each time with its own multiplier.
      if (std::abs(reelOffset) > 1 || std::abs(rowOffset) > 1) return;
      finds.add({reelOf(collector), reelOffset, rowOffset,
                 chestMulties[drawSymbol(chestDistribution, {}, source)]});
    });
  });
  return finds;
}

Pirates walk(const Pirates& pirates, const Screen& lastScreen) {
  Pirates moved = noPirates;
  forEachCell(collectors(lastScreen, pirates), [&](int cell) {
    // Index 0 stands for reel 1, so storing under the old reel number is the step forward: a ship
    // on row 2 of reel 0 becomes a pirate on row 2 of reel 1. The island's reel would index past
    // the end, and its pirate leaves.
    if (reelOf(cell) != islandReel) moved[reelOf(cell)] = rowOf(cell);
  });
  return moved;
}

Symbol getRandomSlot(SymbolSet excluded, int reel, bool freeGameWeights, Source source) {
  const Strip strip = slotsDistribution;
  const bool isOuterReel = reel == shipReel || reel == islandReel;
  // The sharks lie in the part of the strip that staked spins reach too, so they have to be
  // excluded by symbol.
  return drawSymbol(
      strip.first(strip.size() - bonusTail + tailReached(reel, freeGameWeights)),
      excluded.with(bonusSlotIndex, !isOuterReel).with(sharkSlotIndex, !freeGameWeights), source);
}

Screen getRandomNullSlots(const Crew& crew) {
  return drawUntil([&] { return getRandomSlots(crew, Source::Plain); },
                   [&](const Screen& screen) {
                     // No separate award test is needed, since a ship with an island pays and so
                     // fails the first condition. A lone ship may remain.
                     return getWin(screen, mostLines, crew) == 0 &&
                            genChestsWin(screen, crew).empty();
                   });
}

ChestOutcome drawOutcome(const Spin& spin, const Crew& crew) {
  return drawUnderReserve(
      spin, nullScreenDivisor, Source::Pool, [&] { return drawCandidate(spin, crew); },
      [&] {
        return ChestOutcome{{getRandomNullSlots(crew), spin.runningTotal}};
      });
}

}  // namespace casino::ravinel

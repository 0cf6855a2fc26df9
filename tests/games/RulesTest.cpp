/*
 * Checks the reel games' rules without a page. The first tests hand fixed screens to the rule
 * functions and compare pays, chest finds, walking pirates and stop sounds with known answers.
 * Generator then plays thousands of simulated games from one seed and compares the total won with
 * recorded figures. It plays each game twice, once with an ample reserve and once with a reserve
 * that starts below zero.
 */
#include <gmock/gmock.h>

#include "account/Terminal.h"
#include "games/reel/Reels.h"
#include "odds/Simulation.h"

namespace casino {
namespace {

using testing::ElementsAre;

Screen middleRow(const std::array<Symbol, mostReels>& symbols) {
  Screen screen;
  for (int reel = 0; reel < mostReels; ++reel) screen.at(reel, 1) = symbols[reel];
  return screen;
}

TEST(Rules, ALinePaysItsBestRunAndOfEqualPaysTheLonger) {
  const struct {
    const LineRules& rules;
    std::array<Symbol, mostReels> line;
    // The pay, the symbol that it is paid for and the length of the run, in that order.
    LineWin win;
  } cases[]{
      {oskalo::lineRules, {0, 0, 3, 0, 0}, {5, 0, 2}},
      {oskalo::lineRules, {7, 7, 7, 7, 7}, {}},
      {nine_line::lineRules, {11, 11, 3, 3, 5}, {50, 3, 4}},
      {nine_line::lineRules, {11, 11, 11, 0, 1}, {250, 11, 3}},
      {nine_line::lineRules, {11, 11, 11, 4, 4}, {250, 4, 5}},
      {nine_line::lineRules, {5, 11, 11, 11, 11}, {250, 5, 5}},
      {nine_line::lineRules, {11, 11, 12, 11, 11}, {10, 11, 2}},
      {nine_line::lineRules, {12, 11, 11, 11, 11}, {}},
      {expanding::lineRules, {9, 9, 9, 0, 0}, {100, 0, 5}},
      {expanding::lineRules, {9, 9, 9, 9, 9}, {5000, 9, 5}},
      {tollamar::lineRules, {8, 8, 10, 8, 8}, {10, 8, 2}},
      {tollamar::lineRules, {8, 8, 8, 5, 6}, {80, 8, 3}},
      {lumaret::lineRules, {8, 7, 9, 7, 7}, {5, 7, 2}},
      {ravinel::lineRules, {8, 9, 1, 1, 1}, {2, 8, 1}},
      {ravinel::lineRules, {8, 8, 8, 8, 7}, {1000, 7, 5}},
  };
  // Equal pays decide two of the cases: 11, 11, 11, 4, 4 could pay 250 for three 11s, but five 4s
  // with 11 as wild also pay 250 and are longer.
  for (const auto& [rules, line, win] : cases) {
    EXPECT_EQ(rules.getLineWin(middleRow(line), 0), win) << testing::PrintToString(line);
  }
}

TEST(Rules, AScreenPaysItsPlayedLinesAndWhatPaysAnywhere) {
  const auto field = [](Symbol s) { return zephrin::getWin({{s, s, s, s, s, s, s, s, s}, 3}); };
  EXPECT_THAT((std::array{field(0), field(2), field(5)}), ElementsAre(25, 400, 300));

  // Cells run down each reel in turn, so the middle row is at 1, 4, 7, 10 and 13. Here it reads 3,
  // 11, 3, 3, 8, a run of four worth 50 because 11 is wild.
  const Screen twoBonusSymbols{{0, 3, 9, 6, 11, 9, 7, 3, 1, 12, 3, 2, 12, 8, 4}};
  EXPECT_EQ(nine_line::getWin(twoBonusSymbols, 3), 58);
  EXPECT_EQ(nine_line::getWin(twoBonusSymbols, 9), 80);

  // The 2s stand on reels 0, 2 and 4, so no run starts at the left. As the drawn symbol they pay
  // all the same, 5 on each of 9 lines.
  const Screen twosApart{{2, 0, 1, 3, 4, 5, 6, 2, 7, 9, 0, 1, 3, 4, 2}};
  EXPECT_EQ(expanding::getWin(twosApart, 9), 0);
  EXPECT_EQ(expanding::getWin(twosApart, 9, 2), 45);
  EXPECT_EQ(expanding::getBonusSymbolPaymentsText(8, 2), "5 - 10000\n4 - 2000\n3 - 200\n2 - 20\n");

  // The run stops at the first gap, so the two 9s on the right do not count.
  EXPECT_EQ(tollamar::bonusRun(middleRow({9, 9, 1, 9, 9})).count(), 2);
  EXPECT_EQ(lumaret::getWin(middleRow({9, 8, 9, 1, 1}), 1, false), 0);
  EXPECT_EQ(lumaret::getWin(middleRow({9, 8, 9, 1, 1}), 1, true), 100);
}

TEST(Rules, PiratesAreWildOpenChestsAndWalkOnUnlessASharkTakesThem) {
  using namespace ravinel;
  const Chance chance(1);
  const Screen screen{{0, 10, 1, 6, 2, 3, 4, 11, 5, 0, 1, 2, 3, 6, 5}};
  // The entries belong to reels 1 to 4, since a ship on reel 0 collects for itself.
  const Pirates pirates{1, 1, noPirate, 1};
  EXPECT_EQ(getWin(screen, 1), 0);
  EXPECT_EQ(getWin(screen, 1, pirates), 5);

  std::vector<std::array<int, 3>> finds;
  for (const ChestFind& find : genChestsWin(screen, pirates)) {
    finds.push_back({find.collectorReel, find.reelOffset, find.rowOffset});
  }
  // The chest at the top of reel 1 is found twice, from the ship and by the pirate below it.
  EXPECT_EQ(finds, (decltype(finds){{0, 1, -1}, {1, 0, -1}, {4, 0, 0}}));
  // Each pirate moves one reel on: the ship sends one to reel 1, the one on reel 1 goes to reel 2,
  // the shark takes the one on reel 2, and the one on reel 4 leaves.
  EXPECT_EQ(walk(pirates, screen), (Pirates{1, 1, noPirate, noPirate}));
}

TEST(Rules, StopSoundsRiseWhileThreeCanStillBeReached) {
  const auto keys = [](std::array<Symbol, mostReels> row) {
    return risingStopSounds(middleRow(row), 1, "k");
  };
  EXPECT_THAT(keys({0, 1, 0, 1, 1}), ElementsAre("", "k1", "", "k2", "k3"));
  // After the miss on reel 3 at most two can be reached, so the 1 on the last reel is silent.
  EXPECT_THAT(keys({0, 0, 1, 0, 1}), ElementsAre("", "", "k1", "", ""));
  EXPECT_THAT(keys({0, 0, 0, 1, 1}), ElementsAre("", "", "", "", ""));
}

// The expected totals for one game: 50,000 spins at a bet of 1 with an ample reserve, and 3000
// spins at a bet of 100 with a reserve of -40,000.
struct SeededRun {
  int id;
  Money won;
  Money wonUnderPressure;
};

class Generator : public testing::TestWithParam<SeededRun> {
protected:
  // Builds a new game and restarts the draws, so a second call in the same test does not depend on
  // the first.
  Simulation::Tally play(int spins, Money bet, double reserve) {
    const auto game = makeGameProperties(GetParam().id);
    game->betPerLine = bet;
    chance.reseed(1);
    Simulation simulation(*game);
    simulation.reserve.maxWin = reserve;
    while (simulation.tally.spins < spins) {
      simulation.playGame();
      // Losing games are left out, because a reserve that began below zero may still be there
      // after them. A win must never leave it negative.
      if (game->paid() > 0) {
        EXPECT_GE(simulation.reserve.maxWin, 0);
      }
    }
    return simulation.tally;
  }

  Chance chance{1};
};

// Any change to a table, or to the number, order or source of the draws, changes these figures.
TEST_P(Generator, ASeedAlwaysGivesTheSameGameAndNoWinExceedsTheReserve) {
  // The reserve is over two thousand times the largest expected total, so it cannot run out here.
  EXPECT_EQ(play(50'000, 1, 1e9).won, GetParam().won);
  EXPECT_EQ(play(3000, 100, -40'000).won, GetParam().wonUnderPressure);
}

INSTANTIATE_TEST_SUITE_P(
    Games, Generator,
    testing::Values(SeededRun{36, 230725, 1352000}, SeededRun{40, 201615, 1237500},
                    SeededRun{34, 441848, 2426200}, SeededRun{71, 461638, 2169300},
                    SeededRun{42, 428752, 2457200}, SeededRun{43, 415250, 2172000},
                    SeededRun{47, 398838, 2140300}),
    [](const auto& run) { return std::to_string(run.param.id); });

}  // namespace
}  // namespace casino

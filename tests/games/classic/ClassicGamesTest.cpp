/*
 * Plays the two classic games through their page on the test clock. Each test arranges a result,
 * lets the reels run, and then checks texts, sounds and exact waiting times, as the wait functions
 * return the milliseconds that passed.
 */
#include "fixtures/GameTest.h"

namespace casino {
namespace {

using enum GameStatus;
using ClassicGames = GameTest;

TEST_F(ClassicGames, ZephrinShowsItsPaysOnThePageAndDoublesAFullField) {
  open(36, "500#1000000");
  tap("infoBtn");
  tap("lineBtn");
  EXPECT_EQ(gameStatus(), Ready);
  EXPECT_EQ(text("slot_7_txt"), "750");
  tap("betBtn");
  EXPECT_EQ(text("slot_1_txt"), "80");

  // The result must be arranged before the tap that starts the spin. Nine equal symbols pay 400,
  // and the field bonus adds 400 more, hence WIN 800.
  arrange(terminal().zephrinProperties, [](const auto& next) { return next.slots.count(3) == 9; });
  tap("startBtn");
  EXPECT_EQ(waitForReels(), 31 * 40);
  // Five lines are shown for 743 ms each before the bonus.
  EXPECT_EQ(waitUntil([&] { return text("win_action_type_txt") == "FIELD BONUS PAYS"; }), 5 * 743);
  EXPECT_EQ(text("win_action_paid_txt"), "400");
  EXPECT_EQ(text("win_txt"), "WIN 800");
  EXPECT_EQ(linesShown(), 5);
  EXPECT_EQ(heard.back(), "SoundRing1");
  EXPECT_EQ(waitFor(WinWait), 2591);
  EXPECT_EQ(linesShown(), 0);
}

TEST_F(ClassicGames, OskaloPaysScattersAnywhereAndCelebratesFiveInARow) {
  open(40, "500#1000000");
  spin(terminal().oskaloProperties,
       [](const auto& next) { return next.slots.count(7) == 4 && next.paid() == 50; });
  EXPECT_EQ(text("win_action_type_txt"), "SCATTER PAYS");
  EXPECT_EQ(waitFor(WinWait), 1718);
  tap("startBtn");
  waitFor(Ready, 100);

  // The length is checked as well as the pay, because the longer celebration belongs to five in a
  // row.
  spin(terminal().oskaloProperties, [](const auto& next) {
    return next.paid() == 200 && oskalo::lineRules.getLineWin(next.slots, 0).length == 5;
  });
  EXPECT_TRUE(standsOn(look(cellAt(4, 1)), "f2"));
  EXPECT_EQ(waitFor(WinWait), 1136 + 4330);
}

}  // namespace
}  // namespace casino

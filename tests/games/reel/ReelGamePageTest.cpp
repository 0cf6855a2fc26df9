/*
 * Plays the reel game from outside: it taps and swipes named controls, moves a simulated clock
 * forward, and compares texts, frames, sounds and the stored record with worked figures. Draws are
 * arranged before the reels start, so the outcome of a spin is known beforehand. The record holds
 * money in tenths of a credit and begins with the balance and the reserve for wins, while the page
 * shows whole credits. A spin goes from Ready through Busy to WinWait or back to Ready; GambleWait
 * and InfoWait are entered by their own buttons.
 */
#include "fixtures/GameTest.h"
#include "fixtures/Rolls.h"

namespace casino {
namespace {

using enum GameStatus;

/// The shared cycle, as Oskalo plays it: 20 a line on five lines.
class ReelCycle : public GameTest {
protected:
  void SetUp() override { open(40); }

  const OskaloProperties& state() const { return terminal().oskaloProperties; }

  /// Spins three hearts on one line, and waits for take or gamble.
  void win400() {
    spin(state(), [](const auto& next) {
      return next.paid() == 400 && oskalo::lineRules.getLineWin(next.slots, 3) == LineWin{20, 1, 3};
    });
    waitFor(WinWait);
  }

  // The points are in the coordinates of spin_area_mc and are mapped to the stage, so the length
  // of a swipe does not depend on the screen's scale. Positive units run towards larger y.
  void swipe(double units) {
    const platform::Transform toScreen = app->node("spin_area_mc").toStage();
    app->press(toScreen.apply(platform::Point{99, 260}));
    app->move(toScreen.apply(platform::Point{99, 260 + units}));
    app->release(toScreen.apply(platform::Point{99, 260 + units}));
  }
};

// Five lines at 20 cost 100 credits, or 1000 stored units: the balance falls from 20000 to 19000,
// and 95% of the stake, 950, joins the reserve of 1000000000. Both are stored at the tap, before a
// reel has stopped.
TEST_F(ReelCycle, ASpinTakesItsStakeAndTheReelsStopInTurnOnTheDrawnScreen) {
  arrange(state(), loses);
  tap("startBtn");
  EXPECT_THAT(storedRecord(), StartsWith("19000#1000000950#"));
  EXPECT_EQ(text("credits_txt"), "1900");
  EXPECT_THAT(playing(), ElementsAre("SoundReeling"));

  // Sounds are cleared before each step of 40 ms, so a time is noted only for a step that brought
  // a new one. The stops are 240 ms apart, and the page stays Busy for a while after the last.
  std::vector<Millis> stops;
  while (gameStatus() == Busy) {
    heard.clear();
    wait(40);
    if (!heard.empty()) stops.push_back(now());
  }
  EXPECT_THAT(stops, ElementsAre(440, 680, 920, 1160, 1400));
  EXPECT_EQ(now(), 43 * 40);
  EXPECT_EQ(gamePage().shownScreen()->cells, game().slots.cells);
  EXPECT_EQ(message(), MessageReady);
  EXPECT_THAT(playing(), IsEmpty());
}

TEST_F(ReelCycle, ASwipeOfOverFiftyUnitsSpinsButNeverTakesAWin) {
  // The first swipe is just too short and the second goes the wrong way, so neither may start the
  // reels.
  swipe(49.9);
  swipe(-80);
  EXPECT_EQ(gameStatus(), Ready);
  arrange(state(), pays);
  swipe(50.1);  // It ends outside the reels.
  waitFor(WinWait, 100);
  swipe(80);
  EXPECT_EQ(gameStatus(), WinWait);
}

TEST_F(ReelCycle, AWinIsShownAfterItsRingThenWaitsAndIsCountedUp) {
  spin(state(), [](const auto& next) {
    return next.paid() == 400 && oskalo::lineRules.getLineWin(next.slots, 3).pay == 20;
  });
  EXPECT_EQ(text("win_action_type_txt"), "LINE PAYS");
  EXPECT_EQ(text("message_mc.message_txt"), "400 CREDITS WON");
  EXPECT_EQ(clip("lines_win_mc").firstChild().currentFrame(), 4);
  EXPECT_EQ(frame("line_mc"), 4);
  EXPECT_TRUE(standsOn(look(cellAt(2, 2)), "f1"));
  EXPECT_FALSE(look(cellAt(3, 1)).isPlaying());

  heard.clear();
  EXPECT_EQ(waitFor(WinWait), 1136 + 743);
  EXPECT_THAT(heard, ElementsAre("SoundWin1", "SoundWait"));
  EXPECT_EQ(linesShown(), 0);
  EXPECT_EQ(text("multi_txt"), "5");
  // The stored balance already includes the 4000 units won, and the reserve has paid them, while
  // credits() still gives the balance without the win. Leaving the game at this point therefore
  // loses nothing, and the take below must not add the win again.
  EXPECT_EQ(credits(), 19'000);
  EXPECT_THAT(storedRecord(), StartsWith("23000#999996950#"));

  heard.clear();
  tap("startBtn");
  EXPECT_THAT(storedRecord(), StartsWith("23000#999996950#"));
  wait(80);
  // After 80 ms, 45 of the 400 credits have been counted over: 400 - 45 = 355 and 1900 + 45 =
  // 1945. Refreshing the credits in the middle of the count must show that same sum, not the final
  // one.
  EXPECT_EQ(text("win_txt"), "WIN 355");
  app->run([&] { app->client().showCredits(); });
  EXPECT_EQ(text("credits_txt"), "1945");
  waitFor(Ready);
  EXPECT_THAT(heard, ElementsAre("SoundTakeSlow", "SoundTakeFast"));
  EXPECT_EQ(text("credits_txt"), "2300");

  const Screen last = game().slots;
  tap("selectGameBtn");
  app->open(40);
  EXPECT_EQ(text("win_txt"), "WINNER PAID 400");
  EXPECT_EQ(gamePage().shownScreen()->cells, last.cells);
}

TEST_F(ReelCycle, AWinThatEqualsTheLastOneIsStoredToo) {
  win400();
  tap("startBtn");
  waitFor(Ready, 100);
  win400();
  start();
  // Each round costs 1000 units and wins 4000, so two rounds add 6000. If an unchanged win were
  // taken for one already stored, the second 4000 would be missing after the restart.
  EXPECT_EQ(credits(), 20'000 + 2 * (4000 - 1000));
}

TEST_F(ReelCycle, TheFifthWonGambleIsTakenAtOnce) {
  win400();
  tap("betBtn");
  EXPECT_EQ(waitFor(GambleWait), 260);
  // A colour doubles the win and a suit multiplies it by four: 400, 800, 3200, 6400, 12800. Each
  // new total is stored as soon as the button is tapped, before the 600 ms that show the card.
  for (const auto& [button, roll] :
       {std::pair{"red_btn", 47}, {"spades_btn", 23}, {"black_btn", 1}, {"red_btn", 1}}) {
    nextRollIs(roll);
    tap(button);
    EXPECT_EQ(heard.back(), "SoundGambleWin" + std::to_string(game().gamble));
    EXPECT_EQ(storedCredits(), 19'000 + 10 * game().paid());
    EXPECT_EQ(waitFor(GambleWait), 600);
  }
  // Icon 0 holds the newest card, so after four gambles the spades drawn second stand at icon 2.
  EXPECT_EQ(frame("card_icon_2"), Spades + 1);
  EXPECT_EQ(text("double_win_txt"), "25600");
  nextRollIs(1);
  tap("black_btn");
  waitFor(Ready, 100);
  EXPECT_EQ(text("win_txt"), "WINNER PAID 25600");
  EXPECT_EQ(message(), MessageAfterGamble);
  EXPECT_EQ(credits(), 19'000 + 256'000);
}

TEST_F(ReelCycle, AGambleIsLostByItsRollOrForWantOfReserve) {
  // Roll 47 wins on a colour and 23 on a suit, so 48 and 24 are the first that lose. In the third
  // case roll 1 would win, but four times 4000 units is 16000, one more than the reserve holds.
  for (const auto& [button, roll, reserve] :
       {std::tuple{"red_btn", 48, 1e9}, {"hearts_btn", 24, 1e9}, {"hearts_btn", 1, 15'999.0}}) {
    open(40);
    win400();
    tap("betBtn");
    waitFor(GambleWait);
    terminal().maxWin = reserve;
    nextRollIs(roll);
    tap(button);
    EXPECT_EQ(storedCredits(), 19'000);
    EXPECT_EQ(waitFor(Ready), 600);
    EXPECT_EQ(text("win_txt"), "");
    EXPECT_EQ(message(), MessageAfterGamble);
    EXPECT_EQ(terminal().maxWin, reserve);
  }
}

TEST_F(ReelCycle, BetsClimbWhileTheyFitAndAStakeThatDoesNotFitIsRefused) {
  open(40, "1000#0");
  std::vector<std::string> totals;
  for (int press = 0; press < 8; ++press) {
    tap("betBtn");
    totals.push_back(text("total_bet_txt"));
  }
  // The balance is 100 credits, so a total of 100 still fits exactly; the next bet does not, and
  // the choice goes back to the lowest, 5.
  EXPECT_THAT(totals, ElementsAre("10", "15", "20", "25", "50", "75", "100", "5"));
  EXPECT_EQ(linesShown(), 5);

  app->hold("betBtn", 2001);
  EXPECT_EQ(text("left_txt"), "20");
  spin(state(), loses);
  EXPECT_EQ(message(), MessageNoCredits);
  tap("startBtn");
  app->hold("startBtn", 2001);
  EXPECT_EQ(gameStatus(), Ready);
}

TEST_F(ReelCycle, AutoPlayTakesWinsAndRunsUntilItIsStoppedOrTheMoneyIsGone) {
  arrange(state(), pays);
  startAutoPlay();
  EXPECT_TRUE(visible("auto_mc"));
  waitForReels();
  waitUntil([&] { return game().isTaken; });
  // Arranged after the first win is taken and before the next spin begins, so that it is the next
  // spin that wins. Stopping autoplay during that spin leaves its win waiting instead of taking
  // it.
  arrange(state(), pays);
  waitForNextSpin();
  tap("startBtn");
  EXPECT_EQ(heard.back(), "SoundAutoStop");
  waitFor(WinWait, 100);

  // With the reserve far below zero no win can be paid. Each spin costs 50 units, so 170 allows
  // three and leaves 20, too little for a fourth.
  open(40, "170#-100000");
  startAutoPlay();
  EXPECT_EQ(waitFor(Ready), 3 * 1720);
  EXPECT_EQ(credits(), 20);
  EXPECT_FALSE(visible("auto_mc"));
}

TEST_F(ReelCycle, TheInfoPagesShowThePaysOfTheBetAndHoldAllElseBack) {
  tap("infoBtn");
  // The second tap comes while the page is still opening and is ignored; otherwise the next page
  // would already be showing.
  tap("infoBtn");
  EXPECT_EQ(waitFor(InfoWait), 260);
  EXPECT_EQ(text("slot_6_5_txt"), "100000");
  EXPECT_EQ(text("slot_7_3_txt"), "200");
  tap("startBtn");
  tap("infoBtn");
  EXPECT_EQ(waitFor(InfoWait), 260);
  tap("infoBtn");
  EXPECT_EQ(gameStatus(), Ready);
  EXPECT_TRUE(clip("pay_table_layer_mc").children().empty());
  EXPECT_EQ(credits(), 20'000);
}

TEST_F(ReelCycle, LinesClimbWhileTheyFit) {
  open(34, "55");
  std::vector<std::string> counts;
  for (int press = 0; press < 4; ++press) {
    tap("lineBtn");
    counts.push_back(text("lines_bet_txt"));
    EXPECT_EQ(linesShown(), game().lines());
    EXPECT_EQ(std::ranges::distance(clip("lines_bet_mc").children()), game().lines());
  }
  // At one credit a line, 55 units pay for five lines but not for the next count, so the choice
  // returns to one.
  EXPECT_THAT(counts, ElementsAre("1", "3", "5", "1"));

  // Nine units do not pay for even one line, so the press changes nothing and makes no sound.
  open(34, "9");
  heard.clear();
  tap("lineBtn");
  EXPECT_EQ(game().lines(), 9);
  EXPECT_THAT(heard, IsEmpty());
}

}  // namespace
}  // namespace casino

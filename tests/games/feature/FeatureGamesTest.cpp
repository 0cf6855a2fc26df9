/*
 * Tests Tollamar and Lumaret on their page, above all what changes once free games run. Each test
 * spins until the wanted result is arranged, then reads the texts, the look of single symbols and
 * the length of each step. Several conditions depend on the total won so far in the series, so the
 * spins of a test must keep their order.
 */
#include "fixtures/GameTest.h"

namespace casino {
namespace {

using enum GameStatus;
using FeatureGames = GameTest;

// True wherever on the screen the symbol stands, whether or not the spin wins.
bool showsVorlick(const GameProperties& state) {
  return state.slots.count(tollamar::vorlickSlotIndex) > 0;
}

TEST_F(FeatureGames, ASpinWhoseOnlyStepIsTheVorlicksWinkEndsAsALoss) {
  open(42);
  spin(terminal().tollamarProperties,
       [](const auto& next) { return loses(next) && showsVorlick(next); });
  EXPECT_EQ(text("message_mc.message_txt"), "0 CREDITS WON");
  EXPECT_EQ(text("win_action_type_txt"), "");
  EXPECT_EQ(heard.back(), "SoundTLWink");
  // The wink lasts 90 ms, the same time that it adds to an award further down.
  EXPECT_EQ(waitFor(Ready), 90);
  EXPECT_EQ(text("win_txt"), "");
}

TEST_F(FeatureGames, InFreeGamesTheVorlickDoublesTheTotalWithOneOfThreeShows) {
  // The look of the symbol during each show and how long that show lasts.
  const std::map<std::string, Millis> shows{{"f2", 8800}, {"f3", 3700}, {"f4", 7300}};
  std::set<std::string> seen;
  // Which show comes is not chosen here, so new games are opened until each of the three has been
  // seen.
  while (seen.size() < shows.size()) {
    open(42, "1000#1000000");
    const TollamarProperties& state = terminal().tollamarProperties;
    spin(state, [](const auto& next) { return awards(next) && next.paid() == 18; });
    // The wink comes before the celebration if the award's own screen happens to show the symbol.
    EXPECT_EQ(waitFor(BonusWait), 579 + (showsVorlick(state) ? 90 : 0) + 3500);
    EXPECT_EQ(frame("top_mc"), 2);

    // The award paid 18 and this spin wins 10. The bonus pays the 28 won so far once more, which
    // makes 56.
    spin(state,
         [](const auto& next) { return showsVorlick(next) && next.paid() == 2 * (18 + 10); });
    waitUntil([&] { return text("win_action_type_txt") == "VORLICK BONUS PAYS"; });
    EXPECT_EQ(text("win_action_paid_txt"), "28");
    EXPECT_EQ(text("win_txt"), "WIN 56");
    const Clip& vorlick = look(cellAt(2, *state.slots.rowWith(10, 2)));
    const auto show =
        std::ranges::find_if(shows, [&](const auto& it) { return standsOn(vorlick, it.first); });
    // Stops the test on an unknown look, as the iterator is read next.
    ASSERT_NE(show, shows.end());
    seen.insert(show->first);
    EXPECT_EQ(waitForNextSpin(), show->second + 300);
  }
}

TEST_F(FeatureGames, ABonusRunInTollamarsFreeGamesPaysButAddsNone) {
  open(42);
  winFreeGames(terminal().tollamarProperties);
  // A bonus run that would otherwise award free games. The series must still end on time.
  spin(terminal().tollamarProperties,
       [](const auto& next) { return tollamar::bonusRun(next.slots).count() == 4; });
  waitUntil([&] { return text("win_action_type_txt") == "SCATTER PAYS"; });
  EXPECT_EQ(text("win_action_paid_txt"), "1350");
  waitUntil([&] { return message() == MessageFreeGamesEnd; }, 100);
  EXPECT_EQ(game().freeGames, 0);
  waitFor(WinWait, 100);
  EXPECT_EQ(frame("top_mc"), 1);
}

TEST_F(FeatureGames, LumaretsLanternsHaveTheirOwnLooksAndAreWildInFreeGames) {
  open(43);
  const LumaretProperties& state = terminal().lumaretProperties;
  // The reel must hold a 9, because the row is read without a check.
  const auto lantern = [&](int reel) -> Clip& {
    return look(cellAt(reel, *state.slots.rowWith(9, reel)));
  };
  spin(state, awards);
  // An award has lanterns on reels 0, 2 and 4, and the last one has its own sound.
  EXPECT_THAT(heard, Contains("SoundLBonusSlot").Times(2));
  EXPECT_THAT(heard, Contains("SoundLBonusSlotLast"));
  EXPECT_TRUE(standsOn(lantern(0), "f2") && standsOn(lantern(2), "f6") &&
              standsOn(lantern(4), "f10"));
  waitFor(BonusWait, 100);

  // The middle row starts 0, 0, 9, so the lantern on reel 2 must count as a 0 to complete the run.
  // The lantern on reel 4 stands apart from it.
  spin(state, [](const auto& next) {
    return next.slots.at(2, 1) == 9 && next.slots.at(0, 1) == 0 && next.slots.at(1, 1) == 0 &&
           next.slots.rowWith(9, 4) && lumaret::getWin(next.slots, 9, true) == 5;
  });
  EXPECT_EQ(text("win_action_paid_txt"), "50");
  EXPECT_TRUE(standsOn(lantern(2), "f8") && standsOn(lantern(4), "f11"));
  EXPECT_THAT(heard, Contains("SoundStopSpin").Times(5));
}

TEST_F(FeatureGames, ALumaretSeriesThatWinsNothingStillPassesThroughGambleAndTake) {
  for (const bool gambles : {true, false}) {
    open(43);
    spin(terminal().lumaretProperties,
         [](const auto& next) { return awards(next) && next.paid() == 0; });
    waitFor(BonusWait, 100);
    terminal().maxWin = -1;  // Every free spin now falls back on a losing screen.
    tap("startBtn");
    waitFor(WinWait, 100);
    tap(gambles ? "betBtn" : "startBtn");
    if (gambles) {
      waitFor(GambleWait);
      tap("red_btn");
    }
    waitFor(Ready);
    EXPECT_EQ(text("win_txt"), gambles ? "" : "WINNER PAID 0");
    // A win of nothing leaves the balance alone, whether it is gambled or taken.
    EXPECT_EQ(storedCredits(), 19'100);
  }
}

}  // namespace
}  // namespace casino

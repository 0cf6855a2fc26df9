/*
 * Runs the same three tests on each game with free games, with the figures that differ between
 * them taken from a table. A test arranges an award, starts the series with a press and lets
 * playOnTo carry it to a given free spin. The tests then cover a series that ends in a gamble or a
 * take, one under auto play, and one that is extended on its last spin and cut off by a restart.
 * Wins count ten credits each, so balances are compared with ten times the amount paid.
 */
#include "fixtures/GameTest.h"

namespace casino {
namespace {

using enum GameStatus;

// One game's row in the table. The name becomes the suffix of the test's name, and a null sound is
// not checked.
struct FreeGamesCase {
  const char* name;
  int id;
  int awarded;
  const char* awardSound;
  const char* addedSound;
  // How long the message about added free games stays. A negative value skips that part of the
  // test, while 0 is a real wait that is checked.
  Millis addedWait;
  const char* spinSound;
  const char* endSound;
  Millis endWait;
};

/// What holds for a series in all eight games that have them.
class Series : public GameTest, public testing::WithParamInterface<FreeGamesCase> {
protected:
  void SetUp() override { open(GetParam().id); }

  // Arranging needs the game's own type, but the tests hold only the common base. A cast that does
  // not fit gives null and is passed over.
  void arrangeNext(const std::function<bool(const GameProperties&)>& isWanted) {
    const auto arrangeIf = [&](const auto* state) {
      if (state) arrange(*state, isWanted);
    };
    arrangeIf(dynamic_cast<const NineLineProperties*>(&game()));
    arrangeIf(dynamic_cast<const ExpandingProperties*>(&game()));
    arrangeIf(dynamic_cast<const TollamarProperties*>(&game()));
    arrangeIf(dynamic_cast<const LumaretProperties*>(&game()));
    arrangeIf(dynamic_cast<const RavinelProperties*>(&game()));
  }

  /// Lets the series run until the reels of this free spin have stopped, with no award on the way.
  void playOnTo(int freeGame) {
    while (game().freeGame < freeGame) {
      // Arranged anew for each spin, since an award on the way would change the number of free
      // games and stop the series.
      arrangeNext(std::not_fn(awards));
      // The series needs a press just to begin; after that the spins follow by themselves.
      if (gameStatus() == BonusWait) tap("selectGameBtn");
      waitForNextSpin(20);
      EXPECT_EQ(text("message_mc.message_txt"), std::to_string(game().freeGame) + " OF " +
                                                    std::to_string(game().freeGames) +
                                                    " FREE GAMES");
      // Exactly once: the sound may not be started again on top of itself with each spin.
      EXPECT_THAT(playing(), Contains(GetParam().spinSound).Times(1));
      // The stored balance already holds the win so far, although the player has not taken it.
      // That is what a restart pays out.
      ASSERT_EQ(storedCredits(), credits() + 10 * game().paid());
      waitForReels(20);
    }
  }

  void expectSound(const char* name) {
    if (name) {
      EXPECT_THAT(heard, Contains(name));
    }
  }
};

TEST_P(Series, RunsByItselfFromAPressAndEndsAsOneWinToGambleOrTake) {
  arrangeNext(awards);
  tap("startBtn");
  waitFor(BonusWait, 100);
  expectSound(GetParam().awardSound);
  // A full minute without a press must not start the series.
  wait(60'000);
  EXPECT_EQ(gameStatus(), BonusWait);
  EXPECT_EQ(message(), MessageFreeGames);
  EXPECT_TRUE(visible("red_bonus_message_mc"));
  EXPECT_EQ(game().freeGames, GetParam().awarded);

  // Read after the award, so that the comparison below covers just the free spins.
  const double reserve = terminal().maxWin;
  playOnTo(GetParam().awarded);
  waitUntil([&] { return game().freeGames == 0; });
  EXPECT_THAT(playing(), ElementsAre(GetParam().endSound));
  const std::string total = std::to_string(game().paid());
  // Not every game has this message.
  if (app->device.stage.find("main_bonus_message_mc")) {
    EXPECT_EQ(text("main_bonus_message_mc.win_txt"), total);
  }
  // The wait before it was polled in steps of 20 ms, so the starting point is known no more
  // closely than that.
  EXPECT_NEAR(waitFor(WinWait), GetParam().endWait, 20);
  EXPECT_EQ(text("win_txt"), "WIN " + total);
  EXPECT_FALSE(visible("red_bonus_message_mc"));
  // The credits on show stay at 19,100 until the win is taken.
  EXPECT_EQ(credits(), 19'100);
  EXPECT_EQ(terminal().maxWin, reserve);

  tap("betBtn");
  waitFor(GambleWait, 20);
  EXPECT_EQ(text("gamble_win_txt"), total);
  tap("startBtn");
  waitFor(Ready, 100);
  EXPECT_EQ(storedCredits(), 19'100 + 10 * game().paid());
}

TEST_P(Series, WaitsForAPressUnderAutoPlayAndThenPlaysOnThroughTheTake) {
  arrangeNext(awards);
  startAutoPlay();
  waitFor(BonusWait, 100);
  // This first free spin is started by hand, because playOnTo would press only if the game were
  // still waiting.
  arrangeNext(std::not_fn(awards));
  tap("startBtn");
  waitForReels(20);
  playOnTo(GetParam().awarded);
  const Money total = game().paid();
  waitForNextSpin(20);
  EXPECT_TRUE(visible("auto_mc"));
  // The win has been taken without a press, and the next spin has already cost its stake of 900.
  EXPECT_EQ(credits(), 19'100 + 10 * total - 900);
}

TEST_P(Series, GoesOnAfterAnAwardOnItsLastSpinAndSurvivesARestartAsCredits) {
  arrangeNext(awards);
  tap("startBtn");
  waitFor(BonusWait, 100);
  // Stops one spin early, so that the next one arranged is the last of the series.
  playOnTo(GetParam().awarded - 1);
  if (GetParam().addedWait >= 0) {
    arrangeNext(awards);
    waitForNextSpin(20);
    waitUntil([&] { return message() == MessageFreeGames; });
    EXPECT_EQ(frame("main_bonus_message_mc.message_mc"), 3);
    EXPECT_EQ(waitFor(BonusWait), GetParam().addedWait);
    expectSound(GetParam().addedSound);
    playOnTo(GetParam().awarded + 1);
    // The added games double the series, for example from 10 to 20, and the count goes on from
    // where it was.
    EXPECT_EQ(game().freeGames, 2 * GetParam().awarded);
  }
  const Money total = game().paid();
  // Starts afresh in the middle of the series. What was won so far must come back as credits.
  start();
  EXPECT_EQ(credits(), 19'100 + 10 * total);
}

INSTANTIATE_TEST_SUITE_P(Games, Series,
                         testing::ValuesIn<std::vector<FreeGamesCase>>({
                             {"Mirdane", 34, 15, "SoundMDBonusStart", "SoundMDBonusAdd", 2000,
                              "SoundReeling", "SoundMDBonusEnd", 3500},
                             {"Brimsey", 69, 15, "SoundBMYBonusStart", "SoundBMYBonusStart", 5700,
                              "SoundBMYBonusGame", "SoundBMYBonusEnd", 3800},
                             {"Gorvex", 33, 15, "SoundGXBonusStart", "SoundGXBonusStart", 5700,
                              "SoundGXBonusGame", "SoundGXBonusEnd", 3800},
                             {"Vendrel", 71, 10, "SoundVnBonusInit", "SoundVnBonusStart", 2500,
                              "SoundVnBonusBackground", "SoundVnBonusEnd", 6400},
                             {"Pondiro", 48, 10, "SoundPDBonusInit", "SoundPDBonusStart", 2500,
                              "SoundPDBonusBackground", "SoundPDBonusEnd", 6400},
                             {"Tollamar", 42, 10, "SoundTLBonusStart", nullptr, -1,
                              "SoundTLBonusReeling", "SoundTLBonusEnd", 6500},
                             {"Lumaret", 43, 10, "SoundLBonusStart", "SoundLBonusStart", 4700,
                              "SoundReeling", "SoundLBonusEnd", 9100},
                             {"Ravinel", 47, 10, "SoundRvPirateLeavesShip", nullptr, 0,
                              "SoundRvBonus", "SoundRvBonusEnd", 9300},
                         }),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace casino

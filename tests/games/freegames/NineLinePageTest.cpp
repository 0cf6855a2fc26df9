/*
 * Tests the games with nine lines through their page: how free spins multiply and add up, which
 * sounds run on through a series, and the pays listed for a doubled symbol. The first two tests
 * depend on the order of their spins, because each total includes what came before.
 */
#include "fixtures/GameTest.h"

namespace casino {
namespace {

using enum GameStatus;
using NineLineGames = GameTest;

TEST_F(NineLineGames, TheAwardPaysOnceAndFreeSpinsThreeTimes) {
  open(34, "1000#1000000");
  const MirdaneProperties& state = terminal().mirdaneProperties;
  spin(state, [](const auto& next) {
    return next.paid() == 45 && awards(next) && next.slots.rowWith(12, 0);
  });
  EXPECT_THAT(heard, testing::IsSupersetOf(
                         {"SoundMDBonusSlot1", "SoundMDBonusSlot2", "SoundMDBonusSlot3"}));
  // Three of the five reels stop with a bonus sound, which leaves two plain ones.
  EXPECT_THAT(heard, Contains("SoundStopSpin").Times(2));
  EXPECT_EQ(waitFor(BonusWait), 743 + 6100);
  EXPECT_EQ(text("win_bonus_message_mc.win_txt"), "0");

  // The lines pay 7, and a free spin triples that to 21. Added to the award of 45 it makes 66.
  spin(state, [](const auto& next) { return nine_line::getWin(next.slots, 9) == 7; });
  waitUntil([&] { return text("win_txt") == "WIN 66"; });
  EXPECT_EQ(text("message_mc.message_txt"), "21 CREDIT WON");
  EXPECT_EQ(text("win_bonus_message_mc.win_txt"), "66");

  // An unchanged total means a spin without a win, which is followed by a shorter pause of 200 ms.
  arrange(state, [](const auto& next) { return next.paid() == 66; });
  waitUntil([&] { return linesShown() == 0; });
  EXPECT_EQ(waitForNextSpin(), 300);
  waitForReels();
  EXPECT_EQ(waitForNextSpin(), 200);
  EXPECT_EQ(text("win_txt"), "WIN 66");
}

TEST_F(NineLineGames, GorvexKeepsItsSoundsThroughASeriesAndShowsTheAwardInItsBox) {
  open(33);
  spin(terminal().gorvexProperties, awards);
  EXPECT_THAT(playing(), Contains("SoundReeling"));
  waitUntil([&] { return message() == MessageFreeGames; });
  EXPECT_EQ(waitFor(BonusWait), 5700);
  EXPECT_EQ(text("win_bonus_message_mc.win_txt"), std::to_string(game().paid()));
  spin(terminal().gorvexProperties, std::not_fn(awards));
  waitForNextSpin(20);
  EXPECT_THAT(playing(), ElementsAre("SoundGXBonusGame"));
  // The sound is still playing but is not among those heard, so it ran on and was not started
  // again.
  EXPECT_THAT(heard, Not(Contains("SoundGXBonusGame")));
}

TEST_F(NineLineGames, BrimseyShowsTheDoubledPays) {
  open(69);
  tap("infoBtn");
  EXPECT_EQ(text("slot_11_5_txt"), "90000");
  EXPECT_EQ(text("slot_12_5_txt"), "45000");
  EXPECT_EQ(text("slot_8_4_txt"), "1000");
  EXPECT_EQ(text("slot_8_4_double_txt"), "2000");
}

}  // namespace
}  // namespace casino

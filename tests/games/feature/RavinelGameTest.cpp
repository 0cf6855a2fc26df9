/*
 * Tests the pirates of Ravinel, where the state of the game and the figures drawn in pirates_layer
 * must agree. A ship on the first reel launches a pirate, who moves one reel on with each free
 * spin, swims to chests next to him and is lost if a shark lands on him. The first tests check
 * each of these movements with its timing. The last plays many series and compares the figures and
 * the shown sums with the state after every spin.
 */
#include "fixtures/GameTest.h"

namespace casino {
namespace {

using enum GameStatus;
using platform::Point;

class Ravinel : public GameTest {
protected:
  // Also called within a test to begin again with a new game.
  void SetUp() override { open(47, "1000#1000000000"); }

  const RavinelProperties& state() const { return terminal().ravinelProperties; }
  // The layer must hold a figure when this is called.
  Clip& figure() const { return clip("pirates_layer").firstChild(); }

  // Cells are 114 wide and 100 high, so a figure at 228, 100 stands on reel 2 in row 1. Two
  // figures in one cell count once.
  CellSet figureCells() const {
    CellSet cells;
    for (const auto& pirate : clip("pirates_layer").children()) {
      cells.set(cellAt(static_cast<int>(pirate->x() / 114), static_cast<int>(pirate->y() / 100)));
    }
    return cells;
  }

  /// Wins free games with the ship in the middle row.
  void launchPirate() {
    spin(state(), [](const auto& next) { return awards(next) && next.slots.at(0, 1) == 10; });
    waitFor(BonusWait, 100);
  }

  // Without a ship on the first reel no further pirate joins, so the figures seen are those
  // already on their way.
  static bool hasNoShip(const GameProperties& next) { return !next.slots.rowWith(10, 0); }
};

TEST_F(Ravinel, ThePirateLeavesTheShipAndRowsOverTheTurningReelsAndOffTheLast) {
  spin(state(), [](const auto& next) {
    return awards(next) && next.paid() == 45 && next.slots.at(0, 1) == 10;
  });
  EXPECT_THAT(heard, testing::IsSupersetOf({"SoundRvBonusSlot1", "SoundRvBonusSlot2"}));
  EXPECT_EQ(text("win_action_type_txt"), "BONUS PAYS");
  const Clip& island = look(cellAt(4, *game().slots.rowWith(10, 4)));
  EXPECT_TRUE(standsOn(island, "f3"));
  const Millis leaving = waitUntil([&] { return figureCells().any(); });
  EXPECT_LT(leaving, 5500);
  // The figure may appear at any moment before 5500 ms, but the whole step has a fixed length.
  EXPECT_EQ(leaving + waitFor(BonusWait), 6600);
  EXPECT_TRUE(standsOn(island, "f2"));

  for (int reel = 1; reel <= 5; ++reel) {
    // Sharks are excluded as well, so that the pirate reaches the last reel. The result is
    // arranged before the spin begins, and only the first spin needs a tap.
    arrange(state(), [](const auto& next) { return hasNoShip(next) && next.slots.count(11) == 0; });
    if (reel == 1) tap("startBtn");
    waitForNextSpin();
    EXPECT_THAT(playing(), Contains("SoundRvBoatMove"));
    // The reels take 1720 ms when nobody moves. With the boat on its way they turn for over a
    // second longer.
    EXPECT_GT(waitForReels(), 1720 + 1000);
    EXPECT_EQ(gamePage().shownScreen()->cells, game().slots.cells);
    // The fifth move takes him off the last reel.
    EXPECT_EQ(figureCells(), reel < 5 ? CellSet().set(cellAt(reel, 1)) : CellSet());
  }
}

TEST_F(Ravinel, ThePirateSwimsToAChestInEveryDirectionAndBack) {
  for (int direction = 0; direction < 9; ++direction) {
    SetUp();
    launchPirate();
    // Directions go row by row through the nine cells around the pirate: 0 is up and left, 4 his
    // own cell, 5 the cell to the right.
    const int reelOffset = direction % 3 - 1, rowOffset = direction / 3 - 1;
    spin(state(), [=](const auto& next) {
      // He stands on reel 1 in row 1. With a single chest on the screen, the swim can only be to
      // that one.
      return hasNoShip(next) && next.slots.count(6) == 1 && !next.chests.empty() &&
             next.slots.at(1 + reelOffset, 1 + rowOffset) == 6;
    });
    // Each way takes 76 frames, and his own cell has none, so the later directions move up by one.
    // Direction 5 starts at 66 + 76 * 4 = 370.
    const int wayOut = 66 + 76 * (direction - (direction > 4));
    if (direction != 4) {
      EXPECT_EQ(figure().currentFrame(), wayOut);
    }
    waitUntil([&] { return text("win_action_type_txt") == "CHEST PAYS"; });
    EXPECT_EQ(figure().node("chest_mc").position(), cellPosition(reelOffset, rowOffset));
    EXPECT_EQ(figure().text("chest_win_txt").text(),
              std::to_string(9 * state().chests.begin()->multiplier));
    EXPECT_EQ(waitUntil([&] { return !standsOn(figure(), "f2"); }), 2000);
    if (direction != 4) {
      // The way back is the second half of the 76 frames. One frame of difference is allowed.
      EXPECT_NEAR(figure().currentFrame(), wayOut + 38, 1);
    }
    waitForNextSpin(20);
    EXPECT_THAT(heard, Contains("SoundRvPirateSwim").Times(direction == 4 ? 0 : 2));
  }
}

TEST_F(Ravinel, ASharkTakesThePirateItLandsOn) {
  launchPirate();
  const Money before = game().paid();
  // The unchanged total rules out any win, so the shark is the only step of the show.
  spin(state(),
       [=](const auto& next) { return next.slots.at(1, 1) == 11 && next.paid() == before; });
  EXPECT_TRUE(figureCells().none());
  EXPECT_TRUE(standsOn(look(cellAt(1, 1)), "f1"));
  EXPECT_THAT(playing(), ElementsAre("SoundRvShark"));
  EXPECT_EQ(waitForNextSpin(), 6900 + 300);
  // With no pirate left to move, the reels take their usual time.
  EXPECT_EQ(waitForReels(), 1720);
}

// The pay and its text must come from the state of the game, so a figure that is missing may not
// hold up the show.
TEST_F(Ravinel, AChestWithoutItsFigureIsStillPaidAndShown) {
  spin(state(), awards);
  look(cellAt(0, *game().slots.rowWith(10, 0))).stop();  // The pirate never gets off the ship.
  waitFor(BonusWait, 100);
  spin(state(), [](const auto& next) { return hasNoShip(next) && !next.chests.empty(); });
  EXPECT_EQ(text("win_action_type_txt"), "CHEST PAYS");
  const Money total = game().paid();
  waitForNextSpin(20);
  EXPECT_EQ(text("win_txt"), "WIN " + std::to_string(total));
}

TEST_F(Ravinel, OverManySeriesTheFiguresFollowTheStateAndTheShownWinsAddUp) {
  int sharedChests = 0;
  for (int series = 0; series < 25; ++series) {
    winFreeGames(state());
    EXPECT_EQ(figureCells().count(), 1);
    Money total = game().paid();
    tap("startBtn");
    while (game().freeGames > 0) {
      // Copied before the reels stop, because the checks below need the pirates as they stood for
      // this spin.
      const ravinel::Pirates pirates = state().pirates;
      waitForReels(40);
      // The mask removes the three cells of the first reel. A ship there collects too, but has no
      // figure in the layer.
      const CellSet standing = ravinel::collectors(game().slots, pirates) & ~CellSet(0b111);
      // A pirate that a shark has landed on goes when that step of the show begins.
      ASSERT_EQ(figureCells() & ~ravinel::sharkBites(game().slots, pirates), standing);
      // More finds than chests on the screen means that two collectors opened the same chest.
      sharedChests += std::ranges::distance(state().chests) > game().slots.count(6);

      const Money growth = game().paid() - total;
      total = game().paid();
      std::string lastSum;
      // Follows this spin's show until the next spin clears the screen or the series ends. The
      // message is noted at each poll, since by then it has changed.
      waitUntil(
          [&] {
            if (gameStatus() == BonusWait) tap("startBtn");
            if (game().freeGames == 0 || !gamePage().shownScreen()) return true;
            lastSum = text("message_mc.message_txt");
            return false;
          },
          40);
      ASSERT_EQ(text("win_txt"), "WIN " + std::to_string(total));
      if (growth > 0) {
        ASSERT_EQ(lastSum, std::to_string(growth) + " CREDITS WON");
      }
    }
    waitFor(WinWait, 100);
    EXPECT_TRUE(figureCells().none());
    tap("startBtn");
    waitFor(Ready, 100);
  }
  // Makes sure that the series did include the shared chests.
  EXPECT_GT(sharedChests, 0);
}

}  // namespace
}  // namespace casino

/*
 * Tests the two games in which an award draws a symbol that fills its reels during the free games.
 * Each test first calls awardUpToReveal, which spins such an award and follows the celebration
 * until the message about the drawn symbol appears. From there the tests check how the symbol is
 * revealed, where its pays stay on the page and how a free spin expands and pays it. Positions and
 * brightness are measured on the drawn stage, so a change in layout or layering can fail them too.
 */
#include "fixtures/GameTest.h"

namespace casino {
namespace {

using enum GameStatus;

class ExpandingGames : public GameTest {
protected:
  /// Spins an award that draws this symbol, and waits for the end of the celebration.
  void awardUpToReveal(const ExpandingProperties& state, Symbol symbol) {
    spin(state, [=](const auto& next) { return next.bonusSymbol == symbol; });
    waitUntil([&] { return message() == MessageFreeGames; });
    const CellSet jubilant = game().slots.cellsWith(9);
    forEachCell(jubilant, [&](int cell) { EXPECT_TRUE(standsOn(look(cell), "f3")); });
    EXPECT_TRUE(visible("celebration_mc"));
    // This runs at every poll, so the winning cells are checked throughout the celebration and not
    // just at its end.
    const auto inFullView = [&] {
      EXPECT_EQ(darkenedByCelebration(jubilant), 0) << "at " << now() << " ms";
      return visible("main_bonus_message_mc");
    };
    // The second argument is the polling step in milliseconds, so the result is a multiple of 250.
    // The coarse step keeps down the number of pictures taken, two for each poll.
    EXPECT_EQ(waitUntil(inFullView, 250), 10'500);
  }

  /// The pixels of these cells that the celebration makes darker. Whatever it laid over them, a
  /// veil or a picture, would darken some; the lights that it adds darken none.
  int darkenedByCelebration(CellSet cells) {
    Clip& celebration = clip("celebration_mc");
    // Held by value, so that the second shot cannot change it.
    const platform::Bitmap shown = app->camera().shoot(app->device.stage);
    celebration.setVisible(false);
    const platform::Bitmap& bare = app->camera().shoot(app->device.stage);
    // Shown again before anything is compared, because the celebration goes on after this check.
    celebration.setVisible(true);
    int darkened = 0;
    forEachCell(cells, [&](int cell) {
      const platform::Rect box = look(cell).toStage().apply(look(cell).naturalSize());
      // Whole pixels only: those on the edge of the reel window show some of the frame.
      for (int y = static_cast<int>(std::ceil(box.y)); y + 1 <= box.y + box.height; ++y) {
        // A box from 10.4 to 110.4 gives columns 11 to 109, since column 110 would end at 111.
        for (int x = static_cast<int>(std::ceil(box.x)); x + 1 <= box.x + box.width; ++x) {
          if (isDarker(shown.row(y)[x], bare.row(y)[x])) ++darkened;
        }
      }
    });
    return darkened;
  }

  // One colour channel is enough, and alpha is not compared. A channel must fall by more than 24:
  // 100 against 124 is not darker, 100 against 125 is.
  static bool isDarker(std::uint32_t pixel, std::uint32_t than) {
    const auto channel = [](std::uint32_t colour, int shift) { return colour >> shift & 0xFF; };
    return std::ranges::any_of(std::array{0, 8, 16}, [&](int shift) {
      return channel(pixel, shift) + 24 < channel(than, shift);
    });
  }

  /// The pays of the drawn symbol read from the highest down, one to a line, above the reels.
  void expectOnePayALine(const std::string& field) const {
    // The column count and the height of the field come from its placement in the parent's
    // definition, which is looked up by name. Its position on the stage comes from boxOf.
    const platform::Node& node = app->node(field);
    const auto& placements = node.parent()->definition().children;
    const auto placement = std::ranges::find(placements, node.name(), &platform::Placement::name);
    EXPECT_EQ(std::get<platform::TextContent>(placement->content).style.columns, 1);
    EXPECT_GE(placement->box.height / mostPays(), 11) << "too low for legible pays";
    const platform::Rect pays = app->boxOf(field);
    EXPECT_GE(pays.y, 0);
    EXPECT_LE(pays.y + pays.height, app->boxOf("slots_mc").y);
  }

  // Each pay ends in a line break, so counting the breaks gives the lines that the field must hold
  // for the symbol with the most pays.
  static int mostPays() {
    // The type that std::ranges::count returns here, as std::max needs both arguments to have one
    // type.
    std::ptrdiff_t most = 0;
    for (Symbol symbol = 0; symbol < expanding::bonusSlotIndex; ++symbol) {
      most = std::max(most,
                      std::ranges::count(expanding::getBonusSymbolPaymentsText(symbol, 1), '\n'));
    }
    return static_cast<int>(most);
  }
};

TEST_F(ExpandingGames, VendrelFlickersTwentyTimesAndKeepsTheDrawnSymbolBesideTheReels) {
  open(71);
  awardUpToReveal(terminal().vendrelProperties, 8);
  const auto picture = [&] { return frame("main_bonus_message_mc.background_mc"); };
  waitUntil([&] { return picture() >= 40; });
  std::vector<int> pictures;
  // Takes a picture every 200 ms, so the loop covers 4000 ms.
  for (int flicker = 0; flicker < 20; ++flicker, wait(200)) pictures.push_back(picture());
  // No two neighbouring pictures may be equal, otherwise a flicker would not be seen.
  EXPECT_EQ(std::ranges::adjacent_find(pictures), pictures.end());
  EXPECT_THAT(heard, Contains("SoundVnBonusSymbolChange").Times(20));
  // The flicker ends on the drawn symbol: 40 + 8.
  EXPECT_EQ(picture(), 48);
  EXPECT_EQ(waitUntil([&] { return picture() == 1; }), 1000);

  waitFor(BonusWait, 20);
  // Frames count from 1 and symbols from 0, so symbol 8 is frame 9.
  EXPECT_EQ(frame("bonus_sym_mc"), 9);
  EXPECT_EQ(text("frame_txt"), "5 - 50000\n4 - 10000\n3 - 1000\n2 - 100\n");
  expectOnePayALine("frame_txt");
}

TEST_F(ExpandingGames, PondirosBookLeafsToTheDrawnSymbolAndLeavesWithTheSeries) {
  open(48);
  awardUpToReveal(terminal().pondiroProperties, 4);
  waitUntil([&] { return frame("bonus_book_mc") == 50; });
  EXPECT_THAT(playing(), Contains("SoundPDBonusSymbolChange"));
  EXPECT_EQ(waitUntil([&] { return frame("bonus_book_mc") > 50; }), 4000);
  EXPECT_EQ(frame("bonus_book_mc.bonus_sym_mc"), 5);
  EXPECT_EQ(waitFor(BonusWait), 2500);
  wait(3000);
  EXPECT_EQ(frame("book_mc.bonus_sym_mc"), 13);
  EXPECT_EQ(text("book_txt"), "5 - 1500\n4 - 400\n3 - 50\n");
  expectOnePayALine("book_txt");

  // A second award within the series must keep the symbol already drawn.
  spin(terminal().pondiroProperties, awards);
  EXPECT_EQ(terminal().pondiroProperties.bonusSymbol, 4);
  // The series stops for a press after an award, so the condition itself taps whenever that
  // happens and lets the series run to its end.
  waitUntil(
      [&] {
        if (gameStatus() == BonusWait) tap("startBtn");
        return gameStatus() == WinWait;
      },
      500);
  EXPECT_FALSE(visible("bonus_book_mc"));
  EXPECT_EQ(frame("top_mc"), 1);
  EXPECT_EQ(terminal().pondiroProperties.bonusSymbol, noSymbol);
}

TEST_F(ExpandingGames, TheDrawnSymbolFillsItsReelsCellByCellThenPaysLineByLine) {
  open(71);
  awardUpToReveal(terminal().vendrelProperties, 5);
  waitFor(BonusWait, 100);
  const Money before = game().paid();
  // Two 5s, neither on the first reel, that add 50 on each of 9 lines. A plain run from the left
  // could not pay for them.
  spin(terminal().vendrelProperties, [=](const auto& next) {
    return next.slots.count(5) == 2 && next.paid() == before + 9 * 50 && !next.slots.rowWith(5, 0);
  });
  EXPECT_THAT(playing(), ElementsAre("SoundVnBonusTransformSlot"));
  EXPECT_TRUE(standsOn(look(0), "f2"));
  // Starts at 3 because the first cell is filled by the time the reels have stopped. Two full
  // reels of three rows make 6.
  for (int shown = 3; shown <= 6; ++shown, wait(400)) {
    const CellSet cells = gamePage().shownScreen()->cellsWith(5);
    EXPECT_EQ(cells.count(), shown);
    forEachCell(cells, [&](int cell) { EXPECT_TRUE(standsOn(look(cell), "f3")); });
  }
  // The lines are shown one at a time, and the total grows by 50 with each.
  for (int line = 1; line <= 9; ++line, wait(300)) {
    EXPECT_EQ(linesShown(), 1);
    EXPECT_EQ(clip("lines_win_mc").firstChild().currentFrame(), line);
    EXPECT_EQ(text("win_txt"), "WIN " + std::to_string(before + 50 * line));
  }
  EXPECT_THAT(playing(), Contains("SoundVnBonusBackground"));
  // Only the shown screen is filled; the game keeps the symbols as they landed.
  EXPECT_EQ(game().slots.count(5), 2);
  EXPECT_EQ(waitForNextSpin(), 300 + 300);
}

}  // namespace
}  // namespace casino

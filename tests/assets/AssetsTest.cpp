/*
 * Holds the baked pictures, clips and sounds against what the pages and game rules ask of them.
 * Clips are built by name or reached by opening a game's page, and their labels, frames and fields
 * are then compared with tables written here or with the rules' own pay tables. The picture and
 * pay table tests compare whole sets, so a surplus entry fails them just as a lacking one does.
 */
#include "fixtures/GameTest.h"
#include "games/reel/WinAction.h"
#include "platform/scene/PictureCast.h"

namespace casino {
namespace {

class Assets : public GameTest {
protected:
  void SetUp() override { start(); }

  std::shared_ptr<Clip> make(const std::string& name) { return app->device.clips.make(name); }

  static void expectLabels(Clip& slot, Symbol symbol, int labels) {
    // Frames count from 1 and symbols from 0, so symbol 0 stands on frame 1. The labels are read
    // from the clip inside that frame, so the slot must be moved there first.
    slot.gotoAndStop(symbol + 1);
    for (int label = 1; label <= labels; ++label) {
      EXPECT_TRUE(slot.firstChild().definition().labels.contains("f" + std::to_string(label)))
          << slot.definition().name << " symbol " << symbol << " lacks f" << label;
    }
  }
};

TEST_F(Assets, ThePagesShowEveryPictureThatIsBakedAndNoOther) {
  // Counted as shown from the start, so no clip below has to contain it. The set also folds
  // together pictures that several clips share.
  std::set<std::string> shown{"lobby/icon"};
  const auto add = [&](const std::string& clipName) {
    for (const auto& picture : platform::picturesOf(*make(clipName), {1, 1}))
      shown.insert(picture.name);
  };
  for (const char* name : {"ClientPreloader", "VerticalButtons", "HorizontalButtons", "MessageBox",
                           "GameSelectorMc", "CardsBonus", "GambleBonus"}) {
    add(name);
  }
  for (const int id : PageHost::gamesIds) {
    // The page has to be opened first, because page() then gives the name from which a separate
    // clip is made and searched.
    app->run([&] { app->client().initGame(id); });
    add(page());
  }

  std::set<std::string> baked;
  std::ifstream manifest(app->device.assets / "manifest.txt");
  for (std::filesystem::path file; manifest >> file;) {
    // Keeps just the last folder and the bare file name, to match the names the clips give:
    // x/lobby/icon.picture becomes lobby/icon. Other kinds of file in the manifest are passed
    // over.
    if (file.extension() == ".picture") baked.insert(file.parent_path().filename() / file.stem());
  }
  EXPECT_THAT(shown, testing::ContainerEq(baked));
}

TEST_F(Assets, EverySymbolHasTheLabelsThatItsGamePlays) {
  const struct {
    std::string game;
    int symbols;
    int labels;
    Symbol special = noSymbol;
    int specialLabels = 0;
  } games[]{{"Zephrin", 8, 0},        {"Oskalo", 8, 2},           {"Mirdane", 13, 1},
            {"Brimsey", 13, 1},       {"Gorvex", 13, 1},          {"Vendrel", 10, 4},
            {"Pondiro", 10, 4},       {"Tollamar", 11, 1, 10, 4}, {"Lumaret", 10, 1, 9, 12},
            {"Ravinel", 12, 1, 10, 3}};
  for (const auto& [game, symbols, labels, special, specialLabels] : games) {
    const auto slot = make(game + "Slot");
    for (Symbol symbol = 0; symbol < symbols; ++symbol) {
      // The special symbol's count replaces the common one rather than adding to it: Tollamar's
      // symbols 0 to 9 need f1, and its symbol 10 needs f1 to f4. With a count of 0, as for
      // Zephrin, no label is checked.
      expectLabels(*slot, symbol, symbol == special ? specialLabels : labels);
    }
  }
}

TEST_F(Assets, EveryLineHasItsRunMarksAndMarkers) {
  const auto lines = make("CommonGameLines"), markers = make("CommonGameLinesBet");
  for (int line = 1; line <= mostLines; ++line) {
    // Lines count from 1 as frames do, so the line number is the frame number in both clips,
    // without the shift that symbols need.
    lines->gotoAndStop(line);
    markers->gotoAndStop(line);
    EXPECT_EQ(lines->firstChild().clip("line_mc").totalFrames(), mostReels + 1);
    EXPECT_TRUE(markers->find("left_txt") && markers->find("right_txt"));
  }
}

TEST_F(Assets, EveryPayTableShowsEveryPayOfItsGame) {
  // Games 34, 69 and 33 share one table but are each opened, since the fields are looked up on the
  // page itself.
  const std::pair<int, std::span<const PayRow>> games[]{
      {40, oskalo::payTable},    {34, nine_line::payTable}, {69, nine_line::payTable},
      {33, nine_line::payTable}, {71, expanding::payTable}, {48, expanding::payTable},
      {42, tollamar::payTable},  {43, lumaret::payTable},   {47, ravinel::payTable}};
  for (const auto& [id, payTable] : games) {
    open(id);
    tap("infoBtn");
    // Symbols with equal pays may share their fields.
    std::set<std::pair<PayRow, int>> paying, shown;
    for (int symbol = 0; const PayRow& row : payTable) {
      // Counts that pay nothing are looked up too, so a field left on the page for one of them
      // shows up as a difference.
      for (int count = 1; count <= mostReels; ++count) {
        const std::string field =
            "slot_" + std::to_string(symbol) + '_' + std::to_string(count) + "_txt";
        // Both sets are keyed by the pays and not by the symbol. If rows 0 and 1 are equal and
        // only slot_1_3_txt exists, it answers for three of either symbol.
        if (payFor(row, count) > 0) paying.emplace(row, count);
        if (app->device.stage.find(field)) shown.emplace(row, count);
      }
      ++symbol;
    }
    EXPECT_THAT(shown, testing::ContainerEq(paying)) << page();
    // The second tap on the same button must not come before the game has reached this status.
    waitFor(GameStatus::InfoWait, 20);
    tap("infoBtn");
  }
}

TEST_F(Assets, SoundsThatTimeAStepLastAsLongAsIt) {
  using namespace combs;
  for (const auto& [timeout, key] : std::initializer_list<Combination>{win0,
                                                                       win1,
                                                                       win2,
                                                                       win3,
                                                                       ring0,
                                                                       ring1,
                                                                       ring2,
                                                                       {90, "TLWink"},
                                                                       {8800, "TLBonusType1"},
                                                                       {3700, "TLBonusType2"},
                                                                       {7300, "TLBonusType3"},
                                                                       {10'500, "VnBonusInit"},
                                                                       {10'500, "PDBonusInit"},
                                                                       {4400, "RvSlot5_7"},
                                                                       {3300, "RvSlot6"},
                                                                       {3700, "RvSlot9"},
                                                                       {6600, "RvPirateLeavesShip"},
                                                                       {6900, "RvShark"}}) {
    // The match is exact, so a sound that is longer than its step fails as well as a shorter one:
    // SoundRvSlot6 must last 3300. Retiming a step or replacing its sound means changing both
    // together.
    EXPECT_EQ(app->device.audio.lengthOf("Sound" + std::string(key)), timeout) << key;
  }
}

// The page tests play all other sounds; some of these are too rare for them.
TEST_F(Assets, EveryRisingSoundHasFiveSteps) {
  for (const std::string key :
       {"MDBonusSlot", "BMYBonusSlot", "GXBonusSlot", "VnBonusSlot", "PDBonusSlot", "GambleWin"}) {
    for (int step = 1; step <= 5; ++step) {
      // The length itself is dropped; the call serves to look up each name, such as
      // SoundGambleWin1 to SoundGambleWin5, and a throw fails the test.
      EXPECT_NO_THROW(app->device.audio.lengthOf("Sound" + key + std::to_string(step)));
    }
  }
}

}  // namespace
}  // namespace casino

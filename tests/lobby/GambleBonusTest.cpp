/*
 * Tests the page that stakes the balance on the colour or suit of a card, and the function that
 * picks the card to show. A pick is settled and stored at the tap, and the card is then drawn to
 * match the result already decided. Only whole credits are staked; the odd tenths stay in the
 * balance. Fixed rolls place each case exactly on the border between winning and losing.
 */
#include "fixtures/CasinoTest.h"
#include "fixtures/Rolls.h"
#include "page/CardGame.h"

namespace casino {
namespace {

class AllInPage : public CasinoTest {
protected:
  void open(const std::string& record) {
    startWithRecord(record);
    tap("allin_mc");
    // Status 0 means the page is ready for a pick.
    waitUntil([&] { return status() == 0; }, 40);
  }
};

TEST_F(AllInPage, APickIsSettledAndStoredAtOnceByTheOddsOfItsStake) {
  const struct {
    const char* record;
    const char* button;
    int roll;
    const char* stored;
  } cases[]{
      {"10005#50000", "red_btn", 64, "20005#40000#0,0,0,1#0#0#0#0#0"},
      {"10005#50000", "red_btn", 65, "5#59500#"},
      {"10000#50000", "clubs_btn", 30, "40000#20000#"},
      {"10000#50000", "clubs_btn", 31, "0#59500#"},
      {"10010#50000", "black_btn", 47, "20020#39990#"},
      {"10010#50000", "black_btn", 48, "0#59509.5#"},
      {"10010#50000", "hearts_btn", 23, "40040#19970#"},
      {"10010#50000", "hearts_btn", 24, "0#59509.5#"},
      {"100#200", "red_btn", 1, "200#100#"},
      {"100#199", "red_btn", 1, "0#294#"},
      {"100#300", "spades_btn", 1, "400#0#"},
      {"100#299", "spades_btn", 1, "0#394#"},
  };
  for (const auto& [record, button, roll, stored] : cases) {
    open(record + std::string("#0,0,0,1"));
    nextRollIs(roll);
    tap(button);
    EXPECT_THAT(storedRecord(), StartsWith(stored)) << record << ' ' << button << ' ' << roll;
  }
}

TEST_F(AllInPage, AWonStakeIsOfferedAgainUntilItIsCollectedOrLost) {
  // Of 125 units, 12 credits are staked and 5 units are left over. They return at the end: four
  // times 12 is 48, shown as 48.50 in the lobby.
  open("125#50000#0,0,0,1#0#0#0#4");
  EXPECT_EQ(text("balance_txt"), "0");
  EXPECT_EQ(text("quadruple_win_txt"), "48");
  EXPECT_THAT(playing(), ElementsAre("SoundDrumroll"));

  const int newest = frame("card_icon_0");
  nextRollIs(1);
  tap("diamonds_btn");
  // Ignored, because the diamonds pick is still being shown; a second settlement would change the
  // card and the stake.
  tap("red_btn");
  EXPECT_EQ(frame("card_mc"), Diamonds + 2);
  EXPECT_EQ(frame("card_icon_0"), Diamonds + 1);
  EXPECT_EQ(frame("card_icon_1"), newest);
  EXPECT_TRUE(visible("select_diamonds_mc"));
  EXPECT_EQ(waitUntil([&] { return status() == 0; }), 1000);
  EXPECT_EQ(terminal().allinCounter, 5);

  tap("collect_btn");
  waitUntil([&] { return text("gamble_amount_txt") == "0"; });
  EXPECT_EQ(text("balance_txt"), "48");
  EXPECT_EQ(waitUntil([&] { return page() == "GameSelectorMc"; }), 1000);
  EXPECT_EQ(text("balance_txt"), "48.50");
}

TEST_F(AllInPage, LessThanOneCreditIsAStakeOfNothingAndAlwaysLoses) {
  open("9#50000#0,0,0,1#0#0#0#4");
  nextRollIs(1);
  tap("red_btn");
  // Clubs and Spades are the highest suits in the numbering, so this accepts either black card, as
  // befits a lost bet on red. Roll 1 would win with a real stake.
  EXPECT_GE(frame("card_mc"), Clubs + 2);
  wait(1000);
  EXPECT_EQ(text("balance_txt"), "0.90");
  EXPECT_EQ(terminal().allinCounter, 0);
}

// A set keeps its cards sorted, so the expected lists follow the numbering of the suits. A hundred
// draws are enough for each possible card to turn up.
TEST(CardGame, TheCardBearsOutTheResult) {
  const Chance chance(1);
  const auto cardsAfter = [](Pick pick, bool won) {
    std::set<int> cards;
    for (int i = 0; i < 100; ++i) cards.insert(drawCard(pick, won));
    return cards;
  };
  EXPECT_THAT(cardsAfter(Pick::Black, true), ElementsAre(Clubs, Spades));
  EXPECT_THAT(cardsAfter(Pick::Black, false), ElementsAre(Diamonds, Hearts));
  EXPECT_THAT(cardsAfter(Pick::Clubs, true), ElementsAre(Clubs));
  EXPECT_THAT(cardsAfter(Pick::Clubs, false), ElementsAre(Diamonds, Hearts, Spades));
  EXPECT_THAT(cardsAfter(Pick::Diamonds, false), ElementsAre(Hearts, Clubs));
}

}  // namespace
}  // namespace casino

/*
 * Drives the bonus page on which a button deals cards, the player turns one, and its value times
 * the button's multiplier is won. The helpers follow the page's status: 0 while a draw can be
 * chosen, 1 once the cards lie ready, 2 while the win message is up. So open() comes first, then
 * draw(), then take() or the gamble. Stored balances are in tenths of a credit, which is why
 * credit values are multiplied by ten in the checks.
 */
#include "fixtures/CasinoTest.h"
#include "fixtures/LoopbackServer.h"
#include "lobby/PrizeCards.h"

namespace casino {
namespace {

class CardsBonusPage : public CasinoTest {
protected:
  /// The free draw is due.
  void open(const std::string& credits = "20000") {
    // The last number is the time of the latest free draw; 100 is so long ago that the waiting
    // time is over.
    startWithRecord(credits + "#50000#0,0,0,100");
    tap("left_button_mc");
  }

  // Positions follow the order of the layer's children and must lie within it, since the step
  // through the list is unchecked. The cast throws if the child is not a clip.
  Clip& card(int position) const {
    return dynamic_cast<Clip&>(
        **std::ranges::next(clip("cards_layer_mc").children().begin(), position));
  }

  void tapCard(int position) {
    // The centre is worked out before the press, as a card may change its shape once it starts to
    // turn.
    const platform::Point middle =
        card(position).toStage().apply(card(position).naturalSize()).centre();
    app->press(middle);
    app->release(middle);
  }

  // Frames count from 1 and the table from 0. Only a card that has been turned shows its own value
  // here.
  Money faceOf(int position) const {
    return PrizeCards::cardsWins.at(card(position).clip("multiplier_mc").currentFrame() - 1);
  }

  /// Plays a draw as far as the win message. Returns the value on the chosen card.
  Money draw(const std::string& button, int position) {
    // The value comes back without the button's multiplier, which the caller has to apply.
    tap(button);
    EXPECT_EQ(waitUntil([&] { return status() == 1; }), 2125);
    tapCard(position);
    waitUntil([&] { return status() == 2; }, 50);
    return faceOf(position);
  }

  void take() {
    tap("close_mc");
    waitUntil([&] { return status() == 0; }, 20);
  }

  /// For each button, whether it looks as if a press would be taken.
  std::string lit() const {
    // The order of this list gives each digit its meaning: "1111100" is back and the four draws
    // lit, close and double dark. The "on" frame is looked up by label, so its number may differ
    // between clips.
    std::string looks;
    for (const char* button : {"back_btn_mc", "free_btn_mc", "bronze_btn_mc", "silver_btn_mc",
                               "gold_btn_mc", "close_mc", "double_mc"}) {
      looks += frame(button) == clip(button).definition().frameOf("on") ? '1' : '0';
    }
    return looks;
  }
};

TEST_F(CardsBonusPage, EachDrawPaysItsCardTimesItsMultiplier) {
  // The balance is just under the largest signed 32-bit number, so even a win of one credit, ten
  // units, passes it. Its last digit stays 5, because wins are whole credits, and so each balance
  // ends in ".5".
  open("2147483645");
  int position = 0;
  for (const auto& [button, multiplier] : {std::pair{"free_btn_mc", 1},
                                           {"bronze_btn_mc", 25},
                                           {"silver_btn_mc", 50},
                                           {"gold_btn_mc", 150}}) {
    const Money before = terminal().credits();
    const Money value = draw(button, position);
    const std::string sum = std::to_string(value) + " x " + std::to_string(multiplier) + " = ";
    EXPECT_EQ(text("win_txt"), (multiplier > 1 ? sum : "") + std::to_string(value * multiplier));
    // While the message is up the page shows the balance before the win, though the stored one
    // already includes it.
    EXPECT_EQ(text("balance_txt"), std::to_string(before / 10) + ".5");
    EXPECT_EQ(storedCredits(), before + 10 * value * multiplier);

    // The values of all the cards add up to the same sum in every draw, whichever card was chosen,
    // so the choice does not alter the set that was dealt.
    Money allFaces = 0;
    for (int each = 0; each < PrizeCards::count; ++each) allFaces += faceOf(each);
    EXPECT_EQ(allFaces, 3450);
    take();
    EXPECT_EQ(text("balance_txt"), std::to_string(storedCredits() / 10) + ".5");
    position += 5;
  }
  // Bonus wins are not paid from the reserve.
  EXPECT_EQ(terminal().maxWin, 50'000);
}

TEST_F(CardsBonusPage, ADealtDrawCanEndOnlyByOneCardAndTheMessageCoversTheCards) {
  open();
  tap("gold_btn_mc");
  wait(2125);
  EXPECT_THAT(heard, Contains("SoundChangeCard").Times(16));
  tap("back_btn_mc");
  tap("bronze_btn_mc");
  EXPECT_EQ(status(), 1);

  tapCard(3);
  // Read straight after the tap, while the card is still turning: the win is stored by then. The
  // later taps and the restart must leave it as it is, neither lost nor paid twice.
  const Money withWin = storedCredits();
  tapCard(4);
  waitUntil([&] { return status() == 2; }, 50);
  tapCard(11);  // These two share their control indices with gamble and take.
  tapCard(15);
  EXPECT_EQ(page(), "CardsBonus");
  EXPECT_EQ(status(), 2);
  EXPECT_EQ(withWin, 20'000 + 1500 * faceOf(3));
  start();
  EXPECT_EQ(terminal().credits(), withWin);
}

TEST_F(CardsBonusPage, AButtonIsLitOnlyWhileAPressOnItWouldBeTaken) {
  open();
  EXPECT_EQ(lit(), "1111100");
  tap("free_btn_mc");
  EXPECT_EQ(lit(), "0000000");  // Dealing.
  waitUntil([&] { return status() == 1; });
  EXPECT_EQ(lit(), "0000000");
  tapCard(0);
  EXPECT_EQ(lit(), "0000000");  // Turning.
  waitUntil([&] { return status() == 2; }, 50);
  EXPECT_EQ(lit(), "0000011");
  tap("close_mc");
  EXPECT_EQ(lit(), "0000000");  // Counting up.
  waitUntil([&] { return text("win_txt") == "0"; }, 40);
  EXPECT_EQ(lit(), "0000000");
  waitUntil([&] { return status() == 0; }, 20);
  EXPECT_EQ(frame("free_lbl_mc"), 3);
  EXPECT_EQ(lit(), "1011100");
  // Four hours in milliseconds, after which the free draw is due again.
  wait(14'400'000);
  EXPECT_EQ(frame("free_lbl_mc"), 2);
  EXPECT_EQ(lit(), "1111100");
}

TEST_F(CardsBonusPage, TheFreeDrawCannotBeRepeatedEvenWhileTheClockHasNoTime) {
  LoopbackServer server;
  server.answer("1000000");
  options.timeUrl = server.url;
  open();
  // The page opened with a known time; from here on the time requests fail, and activating the app
  // makes it notice. The free draw that was already due can still be used, but then stays closed
  // until a time arrives.
  server.answer("", "503 Service Unavailable");
  app->run(app->device.onActivate);
  draw("free_btn_mc", 0);
  take();
  EXPECT_EQ(frame("free_lbl_mc"), 4);
  EXPECT_EQ(lit(), "1011100");
  tap("free_btn_mc");
  EXPECT_EQ(status(), 0);

  // The wait of 14400 seconds is counted from the first time that arrives, not from the draw
  // itself. 2014500 is 14500 seconds after 2000000, so the draw is due again.
  server.answer("2000000");
  waitUntil([&] { return frame("free_lbl_mc") == 3; }, 1000);
  EXPECT_EQ(text("time_txt"), "3:59:59");
  tap("free_btn_mc");
  EXPECT_EQ(status(), 0);
  server.answer("2014500");
  waitUntil([&] { return frame("free_lbl_mc") == 2; }, 1000);
  tap("free_btn_mc");
  EXPECT_EQ(status(), -1);
}

TEST_F(CardsBonusPage, AWinCanBeGambledAndTheAllInPageComesBackHere) {
  open();
  const Money win = draw("free_btn_mc", 7);
  tap("double_mc");
  EXPECT_EQ(text("gamble_amount_txt"), std::to_string(win));
  // The win has been moved out of the balance to become the stake, so only the original 2000
  // credits show.
  EXPECT_EQ(text("balance_txt"), "2000");
  tap("collect_btn");
  waitUntil([&] { return page() == "CardsBonus"; }, 100);
  EXPECT_EQ(storedCredits(), 20'000 + 10 * win);

  const Money stake = 150 * draw("gold_btn_mc", 7);
  tap("double_mc");
  tap("red_btn");  // More than the reserve can cover.
  wait(1000);
  EXPECT_EQ(page(), "CardsBonus");
  EXPECT_EQ(storedCredits(), 20'000 + 10 * win);
  // The lost stake is 10 x stake in stored units, and 95% of that goes to the reserve. The first
  // win was only collected, so it left the reserve alone.
  EXPECT_EQ(terminal().maxWin, 50'000 + 9.5 * stake);
  EXPECT_EQ(terminal().allinCounter, -1);
}

}  // namespace
}  // namespace casino

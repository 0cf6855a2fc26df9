/*
 * Exercises the lobby: a strip of game buttons that is dragged, flung and tapped, with the
 * balance, the all-in button and the free draw countdown around it. Options such as screen and
 * clock are set before start(), which opens the lobby afresh, and the strip then has its first
 * game in the centre. Movement is checked by stepping the clock and reading where the buttons
 * stand.
 */
#include "fixtures/CasinoTest.h"

namespace casino {
namespace {

class GameSelector : public CasinoTest {
protected:
  GameSelector() { options.screen = {1200, 600}; }  // A unit of the page is a pixel.

  // Each offset is measured from the point of the press, not from the previous move, and the
  // finger is lifted at the last one. The list must not be empty, as its last element is read.
  void drag(std::initializer_list<double> offsets) {
    const platform::Point from = app->boxOf("slider_area_mc").centre();
    app->press(from);
    for (const double offset : offsets) app->move(from + platform::Point{offset, 0});
    app->release(from + platform::Point{std::data(offsets)[offsets.size() - 1], 0});
  }

  const platform::Node& button(int position) const {
    return **std::ranges::next(clip("buttons_frame_mc").children().begin(), position);
  }
};

TEST_F(GameSelector, ATapOpensOnlyTheCentredGameAndMayWanderFiftyUnits) {
  start();
  EXPECT_EQ(button(0).alpha(), 1);
  EXPECT_DOUBLE_EQ(button(1).alpha(), 0.4);
  // This point lies on a neighbour of the centred button, which must not open.
  app->press({900, 300});
  app->release({900, 300});
  // At 51 units the touch is a drag and sets the strip moving; the drag of 50 below still counts
  // as a tap.
  drag({51});
  tap("slider_area_mc");  // Ignored, because the strip is moving.
  EXPECT_EQ(page(), "GameSelectorMc");
  start();
  drag({50});
  EXPECT_EQ(page(), "VendrelGame");
}

TEST_F(GameSelector, AFlingSlowsDownAndSnapsRoundTheEndOfTheStrip) {
  start();
  drag({60, 120});
  // Only changes of place are kept. The strip runs on from 120 in shrinking steps of 90, 50, 36
  // and 32, then turns back from 328 to 260. That is one button's width from where it began, so
  // the last game of the strip is now in the centre.
  std::vector<double> places{button(0).x()};
  for (int step = 0; step < 100; ++step) {
    wait(10);
    if (button(0).x() != places.back()) places.push_back(button(0).x());
  }
  EXPECT_THAT(places, ElementsAre(120, 210, 260, 296, 328, 298, 268, 260));
  tap("slider_area_mc");
  EXPECT_EQ(page(), "RavinelGame");
}

TEST_F(GameSelector, EveryButtonOpensItsGame) {
  start();
  std::vector<std::string> opened;
  // Position 10 is one step past the tenth game and must arrive at the first again. The strip is
  // back at its first game after each return to the lobby, so every round drags the full distance.
  for (int position = 0; position <= 10; ++position) {
    for (int step = 0; step < position; ++step) {
      drag({-200, -200, -200, -200, -200, -200});  // The finger rests, so there is no fling.
      wait(500);
    }
    tap("slider_area_mc");
    opened.push_back(page());
    tap("selectGameBtn");
  }
  EXPECT_THAT(opened, ElementsAre("VendrelGame", "OskaloGame", "MirdaneGame", "ZephrinGame",
                                  "TollamarGame", "GorvexGame", "BrimseyGame", "PondiroGame",
                                  "LumaretGame", "RavinelGame", "VendrelGame"));
}

TEST_F(GameSelector, NoControlIsCutOffOrOverlaidOnAnyScreenFromFiveByFourToTwentyOneByNine) {
  const std::array elements{"left_button_mc", "credits_mc", "level_mc", "allin_mc",
                            "buttons_frame_mc"};
  for (const platform::Size screen : {platform::Size{1280, 1024},
                                      {1024, 768},
                                      {1920, 1200},
                                      {1280, 720},
                                      {800, 360},
                                      {2520, 1080}}) {
    options.screen = screen;
    start();
    for (const std::string control : {"left_button_mc", "allin_mc"}) {
      // value() throws if the node has no drawn box, so a control that is not drawn at all fails
      // here as well.
      const platform::Rect drawn = app->node(control).drawnBox().value();
      EXPECT_TRUE(drawn.x >= 0 && drawn.y >= 0 && drawn.x + drawn.width <= screen.width &&
                  drawn.y + drawn.height <= screen.height)
          << control << " is cut off at " << screen.width << 'x' << screen.height;
      for (const std::string other : elements) {
        // A control naturally overlaps itself.
        if (other == control) continue;
        const platform::Rect otherDrawn = app->node(other).drawnBox().value();
        // Neither what the player sees of the control nor where it takes a touch.
        EXPECT_FALSE(platform::overlap(drawn, otherDrawn) ||
                     platform::overlap(app->boxOf(control), otherDrawn))
            << other << " lies over " << control << " at " << screen.width << 'x' << screen.height;
      }
    }
  }
}

TEST_F(GameSelector, ShowsTheBalanceAndOffersAllInOnlyWithOne) {
  // The first balance needs more than 32 bits. Half a credit is too little for a stake, yet it
  // still shows the all-in button.
  for (const auto& [record, shown] : {std::pair{"123456789012", "12345678901.20"},
                                      {"15", "1.50"},
                                      {"5", "0.50"},
                                      {"0", "0.00"}}) {
    startWithRecord(record);
    EXPECT_EQ(text("balance_txt"), shown);
    EXPECT_EQ(visible("allin_mc"), terminal().credits() > 0);
  }
}

TEST_F(GameSelector, CountsDownToTheFreeDrawFromAMissingOrFutureTimeAlike) {
  // A time that is missing or lies ahead of the clock is replaced by the present one, so both
  // records begin a full wait. After the first second, 1 + 14398 + 1 seconds make up the four
  // hours, and the button changes on the last of them.
  options.now = 4'102'444'800;
  for (const char* record : {"20000", "20000#50000#0,0,0,9999999999"}) {
    startWithRecord(record);
    wait(1000);
    EXPECT_EQ(frame("left_button_mc"), 2);
    EXPECT_THAT(storedRecord(), HasSubstr("#0,0,0,4102444801#"));
    wait(1000);
    EXPECT_EQ(text("time_txt"), "3:59:59");
    wait(14'398'000);
    EXPECT_EQ(text("time_txt"), "0:00:01");
    wait(1000);
    EXPECT_EQ(frame("left_button_mc"), 1);
  }
}

}  // namespace
}  // namespace casino

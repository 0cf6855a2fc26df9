/*
 * Runs the whole application on the fixture's device, whose clock, screen and storage the tests
 * control. Options are set before the start that is to use them, and a second start on the same
 * storage plays the part of a restart. The tests cover the weekly bonuses, messages, the size of
 * controls and needless redrawing.
 */
#include "app/WeeklyBonus.h"
#include "fixtures/CasinoTest.h"

namespace casino {
namespace {

constexpr Seconds hour = 3600;
constexpr Seconds day = 24 * hour;
// Midnight UTC, 20458 whole days after the epoch. The epoch fell on a Thursday, and 20458 leaves 4
// when divided by 7, which leads to a Monday.
constexpr Seconds monday = 1'767'571'200;
constexpr Seconds wednesdayAtTen = monday + 2 * day + 10 * hour;

using Application = CasinoTest;

static_assert(PageHost::getGameIndex(47) == 9 && PageHost::getGameIndex(5) == 0);

TEST(WeeklyBonus, TheTimeToTheNextMomentIsZeroAtThatMoment) {
  // Weekdays count from Monday as 0, so 2 and 10 mean Wednesday at ten. One second late, the wait
  // is a week less a second; from Thursday midnight to Wednesday 10:30 it is 6 days, 10 hours and
  // 1800 seconds.
  EXPECT_EQ(getNotificationTime(wednesdayAtTen - hour, 2, 10), hour);
  EXPECT_EQ(getNotificationTime(wednesdayAtTen, 2, 10), 0);
  EXPECT_EQ(getNotificationTime(wednesdayAtTen + 1, 2, 10), 7 * day - 1);
  EXPECT_EQ(getNotificationTime(monday + 3 * day, 2, 10, 30), 6 * day + 10 * hour + 1800);
}

TEST_F(Application, AFirstRunOpensTheSelectorInLandscapeWithANewAccount) {
  options.screen = {720, 1280};
  start();
  EXPECT_EQ(page(), "GameSelectorMc");
  EXPECT_EQ(app->client().displaySize(), (platform::Size{1280, 720}));
  // A new account holds 20000 credits, and ten of them make one unit of the balance shown.
  EXPECT_EQ(text("balance_txt"), "2000.00");
  EXPECT_FALSE(visible("startBtn"));
  EXPECT_EQ(sql("SELECT value FROM properties WHERE name = 'notifications_data'"), "1101");
}

TEST_F(Application, EachWeeklyMomentPaysOnceEvenAcrossARestartInThatSecond) {
  options.now = wednesdayAtTen - 2;
  startWithRecord("0");
  app->open(40);
  EXPECT_EQ(frame("message_mc"), 3);
  wait(2000);
  EXPECT_EQ(text("credits_txt"), "1000");
  EXPECT_EQ(frame("message_mc"), 2);
  EXPECT_EQ(text("message_txt"), "1000 BONUS CREDITS ADDED");
  EXPECT_THAT(storedRecord(), StartsWith("10000#50000#"));

  // The clock is set back to the very second of the payment. The credits must still be 10000 after
  // five seconds, so the earlier run must have stored that this moment was paid.
  options.now = wednesdayAtTen;
  start();
  wait(5000);
  EXPECT_EQ(terminal().credits(), 10'000);
  wait(7 * day * 1000);
  // The following week brings 20000 from another moment and 10000 from the next Wednesday at ten.
  EXPECT_EQ(terminal().credits(), 10'000 + 20'000 + 10'000);
}

TEST_F(Application, OfTheBonusesMissedWhileClosedOnlyTheLatestIsPaid) {
  start();
  app.reset();
  // Saturday of the third week, with several moments gone by. The new account's 20000 grow by
  // 20000 only, and the last start below adds nothing more.
  options.now = monday + 19 * day;
  // Without its column the stored properties cannot be used, which makes the start fail.
  sql("ALTER TABLE properties RENAME COLUMN value TO other");
  EXPECT_ANY_THROW(start());  // A start that fails does not use the bonus up.
  sql("ALTER TABLE properties RENAME COLUMN other TO value");

  start();
  EXPECT_EQ(text("message_txt"), "2000 BONUS CREDITS ADDED");
  EXPECT_EQ(text("balance_txt"), "4000.00");
  start();
  EXPECT_EQ(terminal().credits(), 40'000);
}

TEST_F(Application, ADamagedScheduleIsMadeAnew) {
  start();
  app.reset();
  // JSON cut off in the middle. The bonus one second after the start must still arrive, taking
  // 20000 to 30000.
  storage.write("notifications.json", "{\"pending\": [");
  options.now = wednesdayAtTen - 1;
  start();
  wait(1000);
  EXPECT_EQ(terminal().credits(), 30'000);
}

TEST_F(Application, AMessageOutlastsAPageChangeAndEndsAfterThreeSecondsOrATap) {
  start();
  app->client().showMessage("A");
  wait(2000);
  app->client().showMessage("B");
  app->open(5);
  EXPECT_EQ(page(), "VendrelGame");
  // B came two seconds after A and must get its own full three seconds, not the one that A had
  // left.
  EXPECT_EQ(waitUntil([&] { return !visible("message_txt"); }), 3000);

  app->client().showMessage("C");
  tap("message_txt");
  EXPECT_FALSE(visible("message_txt"));
}

TEST_F(Application, ControlsAreWholeAndLargeEnoughOnEveryShapeOfScreen) {
  const auto expectUsable = [&](std::initializer_list<const char*> names) {
    for (const char* name : names) {
      const platform::Rect box = app->boxOf(name);
      // Read at each call, so the one lambda serves all the screens in the loop below.
      const auto [width, height] = options.screen;
      // The selector's corner button has a clear margin that may hang over the edge.
      const double overhang = name == std::string("left_button_mc") ? height / 29 : 0.5;
      EXPECT_TRUE(box.x >= -overhang && box.y >= -0.5 && box.x + box.width <= width + 0.5 &&
                  box.y + box.height <= height + 0.5)
          << name << " is cut off at " << width;
      EXPECT_GE(std::min(box.width, box.height), 47.5) << name << " at " << width;
    }
  };
  const std::initializer_list<const char*> picks{"red_btn",    "black_btn", "diamonds_btn",
                                                 "hearts_btn", "clubs_btn", "spades_btn"};
  for (const platform::Size screen :
       {platform::Size{800, 360}, {1024, 768}, {1280, 720}, {2520, 1080}}) {
    options.screen = screen;
    start();
    expectUsable({"left_button_mc", "allin_mc"});
    tap("left_button_mc");
    expectUsable({"back_btn_mc", "free_btn_mc", "bronze_btn_mc", "silver_btn_mc", "gold_btn_mc",
                  "close_mc", "double_mc"});
    tap("back_btn_mc");
    tap("allin_mc");
    expectUsable(picks);
    expectUsable({"collect_btn"});
    app->run([&] { app->client().initGame(71); });
    // The gamble clip is put in by hand, as no round is played here that would lead to it. The
    // same six picks are then measured a second time, in this layout.
    clip("gamble_layer_mc").addChild(app->device.clips.make("GameGamble"));
    expectUsable(picks);
    expectUsable({"selectGameBtn", "infoBtn", "lineBtn", "betBtn", "startBtn"});
  }
}

TEST_F(Application, NoPageAtRestAsksToBeDrawnAgain) {
  options.screen = {400, 200};
  start();
  for (const int id : PageHost::gamesIds) {
    app->run([&] { app->client().initGame(id); });
    // The shot draws what the page change left pending. A redraw asked for in the three seconds
    // after it comes from the page itself.
    app->camera().shoot(app->device.stage);
    wait(3000);
    EXPECT_FALSE(app->device.stage.needsRedraw()) << page();
  }
  app->run([&] { app->client().initGameSelector(); });
  app->camera().shoot(app->device.stage);
  wait(999);  // Only the countdown changes it.
  EXPECT_FALSE(app->device.stage.needsRedraw());
}

}  // namespace
}  // namespace casino

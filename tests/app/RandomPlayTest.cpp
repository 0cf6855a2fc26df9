/*
 * Plays the application with random touches and checks after each one that the stored record
 * agrees with the account. Every round starts from the selector, enters one page, touches a
 * hundred times and then waits for the page to come to rest. The touches are drawn from one
 * generator seeded with the test's parameter, which also seeds the application, so a failing seed
 * can be played again.
 */
#include "fixtures/CasinoTest.h"
#include "games/reel/ReelGamePage.h"

namespace casino {
namespace {

/// Touches at random: mostly the controls, so that play gets somewhere, but also anywhere at all.
class RandomPlay : public CasinoTest, public testing::WithParamInterface<int> {
protected:
  // The games, the two pages behind the selector's buttons, and the selector, for which no branch
  // of enter() applies.
  static constexpr int pageCount = PageHost::gamesNum + 3;

  /// From the selector, which is itself the last of the pages.
  void enter(int pageNumber) {
    if (terminal().gameCredits() < 100) {
      // Tops up a poor account, so that play can go on. The message shown with it lasts three
      // seconds, hence the wait.
      app->run([&] { app->client().showNotificationResult(1000); });
      wait(3000);
    }
    if (pageNumber < PageHost::gamesNum) return app->open(PageHost::gamesIds[pageNumber]);
    if (pageNumber == PageHost::gamesNum) tap("left_button_mc");
    if (pageNumber == PageHost::gamesNum + 1) tap("allin_mc");
  }

  void play(int touches) {
    while (touches-- > 0) {
      visited.insert(page());
      touchSomething();
      // A fatal assertion only leaves the function it stands in. This wrapper passes the failure
      // on and ends the loop.
      ASSERT_NO_FATAL_FAILURE(expectSoundAccount());
    }
  }

  void touchSomething() {
    // The start button fills 4 of the 20 places, so a fifth of the picks fall on it.
    constexpr std::array controls{"startBtn",
                                  "startBtn",
                                  "startBtn",
                                  "startBtn",
                                  "betBtn",
                                  "lineBtn",
                                  "infoBtn",
                                  "selectGameBtn",
                                  "red_btn",
                                  "clubs_btn",
                                  "collect_btn",
                                  "left_button_mc",
                                  "allin_mc",
                                  "free_btn_mc",
                                  "gold_btn_mc",
                                  "back_btn_mc",
                                  "close_mc",
                                  "double_mc",
                                  "cards_background_mc",
                                  "slider_area_mc"};
    const char* control = controls[below(controls.size())];
    // One touch in five goes down, moves and lifts at three unrelated points. Otherwise a control
    // is held if it is on the stage, one time in twelve for 2.1 seconds and else for under 60
    // milliseconds.
    if (below(5) == 0) {
      app->press(anywhere());
      app->move(anywhere());
      wait(below(100));
      app->release(anywhere());
    } else if (app->device.stage.find(control)) {
      app->hold(control, below(12) == 0 ? 2100 : below(60));
    }
    if (below(200) == 0) app->run(app->device.onActivate);
    // Short waits let touches fall into running action, and the long ones give it time to end.
    wait(below(3) == 0 ? below(4000) : below(200));
  }

  void expectSoundAccount() {
    Money untaken = 0;
    if (const auto* gamePage = dynamic_cast<const ReelGamePage*>(&app->client().page())) {
      const GameProperties& game = gamePage->properties();
      // The record counts an untaken win as taken: with 1000 credits, 25 paid and a denomination
      // of 10 it must say 1250, and a maximum win lower by 250.
      if (!game.isTaken) untaken = game.paid() * terminal().denomination;
    }
    ASSERT_GE(terminal().credits(), 0);
    ASSERT_GE(terminal().maxWin, 0);
    const std::string record = storedRecord();
    // std::stoll stops at the first "#", so it reads just the credits.
    ASSERT_EQ(std::stoll(record), terminal().credits() + untaken) << page();
    ASSERT_EQ(std::stod(record.substr(record.find('#') + 1)),
              terminal().maxWin - static_cast<double>(untaken));
  }

  /// Left alone, every page comes to wait for the player.
  void expectToSettle() {
    waitUntil(
        [&] {
          // Autoplay could keep the status at -1 for long, so it is stopped with the start button.
          if (app->client().inputInterface().stopCtrlBlocking && status() == -1) tap("startBtn");
          return app->client().page().status() != -1;
        },
        500);
  }

  // A plain remainder, because the standard fixes the output of mt19937 but not that of its
  // distributions. The bound must not be 0.
  Millis below(std::size_t bound) { return static_cast<Millis>(random() % bound); }
  platform::Point anywhere() {
    return {static_cast<double>(below(800)), static_cast<double>(below(360))};
  }

  std::set<std::string> visited;
  std::mt19937 random{static_cast<unsigned>(GetParam())};
};

TEST_P(RandomPlay, NeverHangsAndNeverLosesACredit) {
  options.screen = {800, 360};
  options.seed = GetParam();
  startWithRecord(GetParam() % 2 ? "20000#50000" : "900000#3000000");
  // Three visits to each page. Before each, random touches must find the way back to the selector,
  // so a page without a way out would hang the test here.
  for (int round = 0; round < 3 * pageCount; ++round) {
    while (page() != "GameSelectorMc") ASSERT_NO_FATAL_FAILURE(play(1));
    enter(round % pageCount);
    ASSERT_NO_FATAL_FAILURE(play(100));
    if (round % 4 == 0) app->camera().shoot(app->device.stage);
    expectToSettle();
  }
  // Pages are gathered by name, so this holds only if each was really reached and no two share a
  // name.
  EXPECT_EQ(visited.size(), pageCount);
  EXPECT_THAT(heard, testing::IsSupersetOf(
                         {"SoundAutoStart", "SoundGambleWin1", "SoundInfo", "SoundTakeFast"}));
}

// The end of the range is left out: seeds 1 to 6, the odd ones with the smaller account.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, testing::Range(1, 7));

}  // namespace
}  // namespace casino

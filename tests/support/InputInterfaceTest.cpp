/*
 * Checks which button presses reach the control listener as numbers. Presses go through the
 * application's screen or straight into ctrlInput(), and both pass the same filter of enabled
 * numbers and blocks. The frame of a button shows its state: 1 disabled, 2 ready, 3 pressed.
 */
#include "fixtures/CasinoTest.h"

namespace casino {
namespace {

class InputGate : public CasinoTest {
protected:
  void SetUp() override {
    start();
    app->open(40);
    input().ctrlInputListener = [this](int index) { reported.push_back(index); };
  }

  InputInterface& input() const { return app->client().inputInterface(); }

  std::vector<int> reported;
};

TEST_F(InputGate, APressOfOverTwoSecondsIsALongPressAndNeitherKindStandsInForTheOther) {
  app->hold("startBtn", 2000);
  app->hold("startBtn", 2001);
  EXPECT_THAT(reported, ElementsAre(5, 11));

  reported.clear();
  input().setCtrlBtnsEnabled({5, 10});
  // One enabled number is enough to ready a button: 10 is its long press, while its short press,
  // 4, stays off.
  EXPECT_EQ(frame("betBtn"), 2);
  EXPECT_EQ(frame("infoBtn"), 1);
  app->hold("startBtn", 2001);
  tap("betBtn");
  tap("infoBtn");
  input().ctrlInput(12);
  app->hold("betBtn", 2001);
  EXPECT_THAT(reported, ElementsAre(10));
}

TEST_F(InputGate, ABlockStopsEverythingUntilItIsClearedOrOverridden) {
  input().setCtrlBlocking("step", true);
  input().setCtrlBlocking("step", true);
  EXPECT_EQ(frame("startBtn"), 1);
  tap("startBtn");
  input().ctrlInput(5);
  EXPECT_THAT(reported, IsEmpty());

  input().stopCtrlBlocking = true;
  tap("betBtn");
  input().stopCtrlBlocking = false;
  // Blocks go by name and are not counted, so one clearing undoes the two settings above.
  input().setCtrlBlocking("step", false);
  tap("startBtn");
  EXPECT_THAT(reported, ElementsAre(4, 5));
}

TEST_F(InputGate, APressThatSlidesOffOrSpansAChangeReportsNothing) {
  const platform::Point button = app->boxOf("startBtn").centre();
  app->press(button);
  EXPECT_EQ(frame("startBtn"), 3);
  app->move({0, 0});
  app->move(button);
  app->release(button);

  app->press(button);
  // Setting the enabled buttons drops a press in progress, even though 5 stays enabled.
  input().setCtrlBtnsEnabled({5});
  app->release(button);
  EXPECT_THAT(reported, IsEmpty());
  EXPECT_EQ(frame("startBtn"), 2);
}

}  // namespace
}  // namespace casino

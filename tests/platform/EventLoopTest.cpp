/*
 * Checks the order and times at which the loop runs timers and deferred work when its clock is
 * moved by hand with advanceTo(). A timer lives only as long as its handle, so the tests keep even
 * the handles they never use again.
 */
#include "platform/loop/EventLoop.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using testing::ElementsAre;

TEST(EventLoop, TimersRunAtTheirOwnTimesHoweverLateTheDriverIs) {
  EventLoop loop;
  std::vector<Millis> times;
  Timer chained;
  const Timer interval = loop.every(40, [&] { times.push_back(loop.now()); });
  // Due at 50 + 45 = 95: the inner delay counts from the time of the outer timer, not from the 130
  // the clock is being moved to.
  const Timer first =
      loop.after(50, [&] { chained = loop.after(45, [&] { times.push_back(loop.now()); }); });
  loop.advanceTo(130);
  EXPECT_THAT(times, ElementsAre(40, 80, 95, 120));
  EXPECT_EQ(loop.nextDue(), 160);
}

TEST(EventLoop, ATimerEndsWithItsHandleEvenFromInsideItsOwnCall) {
  EventLoop loop;
  int calls = 0;
  {
    const Timer dropped = loop.after(10, [&] { calls += 100; });
  }
  Timer timer;
  timer = loop.every(10, [&] {
    // Cancelling here ends the repetition while its own function is still running, which must
    // remain valid until it returns.
    timer.cancel();
    ++calls;
  });
  loop.advanceTo(100);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(loop.nextDue(), std::nullopt);
}

TEST(EventLoop, DeferredWorkEndsTheTurnBeforeAnythingElseRuns) {
  EventLoop loop;
  std::string order;
  const Timer first = loop.after(0, [&] {
    loop.defer([&] { order += 'b'; });
    order += 'a';
  });
  const Timer second = loop.after(0, [&] { order += 'c'; });
  loop.advanceTo(0);
  // If deferred work waited for the other timers due at the same time, the order would be "acb".
  EXPECT_EQ(order, "abc");
}

}  // namespace
}  // namespace platform

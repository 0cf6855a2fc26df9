/*
 * Checks the shared helpers for chance, bets, logging and named timers. Seeds, times and the event
 * loop are set by the tests, so each run gives the same results. A Chance or a log redirect is not
 * passed to the functions under test: it acts on them while it is in scope.
 */
#include "support/Common.h"

#include <gmock/gmock.h>

#include "platform/DebugLog.h"
#include "support/IntervalsHolder.h"
#include "support/Log.h"

namespace casino {
namespace {

TEST(Common, PooledNumbersComeOutNewestFirstAndAreDrawnAgainWhenUsedUp) {
  platform::Random twin(7);
  std::vector<double> numbers(2 * Chance::poolSize + 1);
  std::ranges::generate(numbers, [&] { return twin.next(); });

  const Chance chance(7);
  EXPECT_EQ(Common::rand(Source::Pool), numbers[Chance::poolSize - 1]);
  EXPECT_EQ(Common::rand(), numbers[Chance::poolSize]);
  for (std::size_t i = 1; i < Chance::poolSize; ++i) Common::rand(Source::Pool);
  // With a pool of N, numbers 0 to N-1 fill it and come out from the back; the direct draw takes
  // number N. After N pooled draws the refill takes N+1 to 2N, whose newest is the last in the
  // list.
  EXPECT_EQ(Common::rand(Source::Pool), numbers.back());
}

TEST(Common, EveryOrderOfAShuffleIsEquallyLikely) {
  const Chance chance(1);
  std::map<std::vector<int>, int> orders;
  for (int i = 0; i < 60'000; ++i) ++orders[Common::shuffleIndexes(3)];
  EXPECT_EQ(orders.size(), 6);
  // 350 is nearly four standard deviations of about 91. Swapping each place with any of the three
  // would give some orders 4/27 and others 5/27, about 8,889 and 11,111, and fail.
  for (const auto& [order, count] : orders) EXPECT_NEAR(count, 10'000, 350);
}

TEST(Common, TheStartBetFitsTwentyTimesIntoTheBalance) {
  EXPECT_EQ(Common::initHalvettaBet(2000, 5), 20);
  // 20 * 5 * 20 = 2000 just fits; one credit less drops to the next lower step, 15.
  EXPECT_EQ(Common::initHalvettaBet(1999, 5), 15);
  EXPECT_EQ(Common::initHalvettaBet(0, 9), 1);
  EXPECT_EQ(Common::initHalvettaBet(1e12, 9), 500);
}

TEST(Log, StampsALineUnlessAQuietClassWritesIt) {
  std::vector<std::string> lines;
  const platform::DebugLogRedirect redirect(
      [&](const std::string& line) { lines.push_back(line); });
  std::tm local{};
  local.tm_year = 126, local.tm_mday = 1, local.tm_hour = 9, local.tm_min = 5, local.tm_sec = 3;
  const auto time =
      std::chrono::system_clock::from_time_t(std::mktime(&local)) + std::chrono::milliseconds(7);
  for (const char* message : {"Terminal->save()", "->x", "Terminal", "Page->x"})
    Log::write(message, time);
  // The class is what stands before the arrow, so "Terminal" alone is still logged. Numbers get no
  // leading zeros: .7 is 7 ms.
  EXPECT_THAT(lines, testing::ElementsAre("9:5:3.7\tTerminal", "9:5:3.7\tPage->x"));
}

TEST(IntervalsHolder, ANameHoldsOneIntervalAndOneTimeout) {
  platform::EventLoop loop;
  IntervalsHolder timers(loop);
  std::string calls;
  timers.addInterval("step", 10, [&] { calls += 'x'; });
  timers.addInterval("step", 20, [&] { calls += 'i'; });
  timers.addTimeout("step", 30, [&] { timers.addTimeout("step", 5, [&] { calls += 't'; }); });
  timers.addTimeout("removed", 10, [&] { calls += 'x'; });
  timers.addTimeout("cleared", 90, [&] { calls += 'x'; });
  timers.removeTimeout("removed");
  loop.advanceTo(50);
  timers.clearAll();
  loop.advanceTo(500);
  // The interval runs at 20 and 40. The timeout at 30 sets another under its own name, which runs
  // at 35.
  EXPECT_EQ(calls, "iti");
}

}  // namespace
}  // namespace casino

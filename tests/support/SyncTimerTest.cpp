/*
 * Checks the network clock against a local server that plays the time service. Each test sets the
 * reply before start() or an activation sends the request, then advances simulated time to see how
 * the clock counts and when it asks again. Without a usable answer the time stays 0; after one,
 * later failures do not stop the count.
 */
#include "fixtures/CasinoTest.h"
#include "fixtures/LoopbackServer.h"

namespace casino {
namespace {

class NetworkClock : public CasinoTest {
protected:
  NetworkClock() { options.timeUrl = server.url; }

  static Seconds time() { return SyncTimer::sharedInstance().time(); }

  // Gives the simulated time until a further request arrives; those already received do not count.
  Millis waitForRequest() {
    const std::size_t before = server.requests().size();
    return waitUntil([&] { return server.requests().size() > before; }, 1000);
  }

  LoopbackServer server;
};

TEST_F(NetworkClock, CountsOnFromTheAnswerThroughLaterFailures) {
  server.answer("500");
  start();
  EXPECT_THAT(server.requests(), ElementsAre("GET / HTTP/1.1"));
  SyncTimer::sharedInstance().onTick = [] { throw std::runtime_error("a page's fault"); };
  server.answer("", "503 Service Unavailable");
  EXPECT_EQ(waitForRequest(), 300'000);
  // 500 from the first answer plus 300 seconds counted. The throwing onTick is logged at each
  // second and must not stop the count.
  EXPECT_EQ(time(), 800);
  EXPECT_THAT(log, Contains("a page's fault").Times(300));

  server.answer("9000");
  wait(360'000);
  // The next request falls 300 seconds into the wait, which leaves 60 to count on from 9000.
  EXPECT_NEAR(time(), 9060, 1);
}

TEST_F(NetworkClock, ReadsTheLeadingInteger) {
  const std::pair<const char*, Seconds> cases[]{
      {"  42 letters", 42}, {"0x1F\n", 31}, {"+4102444800.5", 4'102'444'800}, {"0", 0}};
  for (const auto& [body, seconds] : cases) {
    server.answer(body);
    start();
    EXPECT_EQ(time(), seconds) << body;
  }
  // Zero is a valid answer, and the log is what tells it from a failure.
  EXPECT_THAT(log, Not(Contains(HasSubstr("Error"))));
}

TEST_F(NetworkClock, AHostileAnswerIsALoggedFailureAndIsAskedAgainSoon) {
  // Some bodies begin with a number, so the status and the length must be checked as well before
  // the body is believed.
  const std::array<std::string, 3> cases[]{
      {"soon\n", "200 OK", "Incorrect time format: soon"},
      {"99999999999999999999999", "200 OK", "Incorrect time format: 9999"},
      {"404 Not Found", "404 Not Found", "HTTP status 404"},
      {"302", "302 Found", "HTTP status 302"},
      {"17" + std::string(100'000, ' '), "200 OK", "the reply is too long"}};
  for (const auto& [body, status, cause] : cases) {
    server.answer(body, status);
    start();
    EXPECT_THAT(log.back(), StartsWith("Error while connecting time server: " + cause));
    EXPECT_EQ(waitForRequest(), 20'000);
    EXPECT_EQ(time(), 0);
  }
}

TEST_F(NetworkClock, GivesUpAfterTenSecondsOfSilence) {
  server.answer("500");
  start();
  server.fallSilent();
  platform::EventLoop& loop = app->device.loop;
  loop.runTurn(app->device.onActivate);
  // An activation discards the known time until a new answer arrives.
  EXPECT_EQ(time(), 0);
  server.requests(2);
  loop.advanceTo(9999);
  EXPECT_THAT(log.back(), Not(HasSubstr("Error")));
  loop.advanceTo(10'000);
  EXPECT_THAT(log.back(), HasSubstr("no answer in time"));
}

TEST_F(NetworkClock, DropsTheReplyToARequestFromBeforeTheLastActivation) {
  server.answer("500");
  start();
  app->device.loop.runTurn(app->device.onActivate);
  app->device.http.waitUntilIdle();  // The reply is ready, but has not been delivered.
  server.answer("", "500 Internal Server Error");
  app->run(app->device.onActivate);
  // Accepting the old reply would give 500 here, as the new request fails.
  EXPECT_EQ(time(), 0);
}

TEST_F(NetworkClock, ExistsOnlyAsTheSharedInstance) {
  options.timeUrl.reset();
  start();
  EXPECT_EQ(time(), options.now);
  EXPECT_THAT([] { SyncTimer(); },
              ThrowsMessage<std::exception>("Incorrect singletone SyncTimer initializing"));
}

}  // namespace
}  // namespace casino

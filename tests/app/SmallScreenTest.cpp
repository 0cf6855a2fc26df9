/*
 * Plays through the casino's pages on tiny screens and checks at each stop that enough of the
 * picture is lit. One run goes from the selector to the cards bonus, to all in and then through
 * each game, and each tap relies on the page that the step before it left open.
 */
#include "fixtures/CasinoTest.h"

namespace casino {
namespace {

/// The smallest screens the game accepts, where pictures shrink to a pixel or two across.
class SmallScreen : public CasinoTest, public testing::WithParamInterface<platform::Size> {
protected:
  /// Draws the screen, which must show the page rather than black.
  void look(const std::string& moment) {
    const platform::Bitmap& shot = app->camera().shoot(app->device.stage);
    const auto lit = std::ranges::count_if(
        shot.pixels, [](std::uint32_t pixel) { return (pixel & 0xFFFFFF) != 0; });
    // The casts keep the division from truncating to 0; of 10000 pixels, 2000 lit ones still fail
    // and 2001 pass.
    EXPECT_GT(static_cast<double>(lit) / static_cast<double>(shot.pixels.size()), 0.2)
        << page() << ", " << moment;
  }
};

TEST_P(SmallScreen, EveryPageDrawsInPlayAndAtRest) {
  options.screen = GetParam();
  start();
  look("the selector");
  tap("left_button_mc");
  wait(1500);
  look("the cards bonus");
  tap("back_btn_mc");
  tap("allin_mc");
  wait(1500);
  look("all in");
  for (const int id : PageHost::gamesIds) {
    app->run([&] { app->client().initGameSelector(); });
    app->open(id);
    wait(1500);
    look("at rest");
    tap("startBtn");
    // The waits add up, so the looks come 137, 837 and 3837 ms after the tap.
    for (const Millis step : {137, 700, 3000}) {
      wait(step);
      look("after a spin began " + std::to_string(step) + " ms before");
    }
    tap("infoBtn");
    wait(600);
    look("the pay table");
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, SmallScreen,
                         testing::Values(platform::Size{100, 100}, platform::Size{178, 100},
                                         platform::Size{240, 135}, platform::Size{300, 170}),
                         [](const auto& size) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, hence the whole numbers, as in 178x100.
                           return std::to_string(static_cast<int>(size.param.width)) + "x" +
                                  std::to_string(static_cast<int>(size.param.height));
                         });

}  // namespace
}  // namespace casino

#include <benchmark/benchmark.h>

#include "fixtures/TempFolder.h"
#include "harness/Harness.h"
#include "platform/DebugLog.h"
#include "platform/Window.h"

namespace casino {
namespace {

/// The application on the virtual clock, drawn into a real window of 1280x720.
struct Shown {
  Shown() { present(); }
  void present() { window.present(app.device.stage); }

  /// Lets the rest of a page's pictures arrive, as they do while the player looks at it.
  void linger() {
    present();
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
  }

  platform::DebugLogRedirect silence{[](const std::string&) {}};
  TempFolder storage;
  platform::Window window{"Benchmark", platform::Size{1280, 720}};
  Harness app{{storage.path}};
};

void everyGame(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgName("game")->Unit(benchmark::kMillisecond)->UseRealTime();
  for (const int id : PageHost::gamesIds) benchmark->Arg(id);
}

/// From the tap in the selector to the first frame of the page.
void openPage(benchmark::State& state) {
  Shown casino;
  for (auto _ : state) {
    state.PauseTiming();
    casino.app.run([&] { casino.app.client().initGameSelector(); });
    casino.linger();
    state.ResumeTiming();
    casino.app.open(static_cast<int>(state.range()));
    casino.present();
  }
}
BENCHMARK(openPage)->Apply(everyGame)->Iterations(5);

void frameOfSpin(benchmark::State& state) {
  constexpr Millis frameTime = 16;
  constexpr int framesPerSpin = 1200 / frameTime;
  Shown casino;
  for (int frame = 0; auto _ : state) {
    if (frame++ % framesPerSpin == 0) {
      state.PauseTiming();
      casino.app.run([&] { casino.app.client().initGame(static_cast<int>(state.range())); });
      casino.linger();
      casino.app.tap("startBtn");
      state.ResumeTiming();
    }
    casino.app.wait(frameTime);
    casino.present();
  }
}
BENCHMARK(frameOfSpin)->Apply(everyGame)->Iterations(225);

/// The busiest pictures of a game: rays, confetti and glows over all of its reels.
void frameOfAwardMessage(benchmark::State& state) {
  Shown casino;
  casino.app.open(static_cast<int>(state.range()));
  casino.app.node("main_bonus_message_mc").setVisible(true);
  casino.linger();
  for (auto _ : state) {
    casino.app.wait(33);
    casino.present();
  }
}
BENCHMARK(frameOfAwardMessage)
    ->ArgName("game")
    ->ArgsProduct({{71, 34, 33, 69, 48, 43, 47}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(120);

}  // namespace
}  // namespace casino

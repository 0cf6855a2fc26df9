#pragma once

#include <benchmark/benchmark.h>

#include <thread>

#include "fixtures/TempFolder.h"
#include "harness/Harness.h"
#include "platform/DebugLog.h"
#include "platform/Window.h"

namespace casino {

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

inline void everyGame(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgName("game")->Unit(benchmark::kMillisecond)->UseRealTime();
  for (const int id : PageHost::gamesIds) benchmark->Arg(id);
}

}  // namespace casino

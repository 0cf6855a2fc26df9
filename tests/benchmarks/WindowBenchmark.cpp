#include "benchmarks/Shown.h"

namespace casino {
namespace {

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

}  // namespace
}  // namespace casino

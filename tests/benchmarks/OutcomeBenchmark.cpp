#include <benchmark/benchmark.h>

#include "odds/Simulation.h"

namespace casino {
namespace {

void everySetOfRules(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgName("game");
  for (const int id : {36, 40, 34, 71, 42, 43, 47}) benchmark->Arg(id);
}

void outcomes(benchmark::State& state) {
  const Chance chance(1);
  const auto game = makeGameProperties(static_cast<int>(state.range()));
  Simulation simulation(*game);
  simulation.reserve.maxWin = 1e12;
  for (auto _ : state) simulation.playGame();
  state.SetItemsProcessed(simulation.tally.spins + simulation.tally.freeSpins);
}
BENCHMARK(outcomes)->Apply(everySetOfRules);

/// The pool has to be filled, and the reserve refuses all 1001 candidates.
void worstSpin(benchmark::State& state) {
  Chance chance(1);
  const auto game = makeGameProperties(static_cast<int>(state.range()));
  // At this percentage no spin loses outright.
  const PayoutReserve empty{.maxWin = -1, .percentage = 1000};
  for (auto _ : state) {
    chance.reseed(1);
    game->getScrollingGameResult(empty);
  }
}
BENCHMARK(worstSpin)->Apply(everySetOfRules)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace casino

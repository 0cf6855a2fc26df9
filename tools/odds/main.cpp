/*
 * Measures a game by playing it many times from a fixed seed. simulate seeds the generator, builds
 * the game's state object, sets its stake and starting reserve, and repeats Simulation::playGame
 * until enough staked spins are counted. The output is either one JSON line of totals or, with
 * --trace, a line per spin printed from the afterOutcome hook.
 */
#include <iostream>
#include <limits>
#include <utility>

#include "odds/Simulation.h"
#include "support/CommandLine.h"
#include "support/Numbers.h"

namespace casino {
namespace {

constexpr const char* help =
    R"(usage: casino-odds --game ID --spins N [--seed S] [--lines L] [--bet B] [--reserve R] [--trace]

Plays N staked spins through a game's own outcome step and prints the totals as JSON. Every series
of free games is played to its end, and every win is taken.

  --game ID     71, 40, 34, 36, 42, 33, 69, 48, 43 or 47
  --seed S      the seed of the generator (1)
  --lines L     1, 3, 5, 7 or 9 (9; the classic games always play 5)
  --bet B       the bet per line, 1 to 500 (1)
  --reserve R   the payout reserve at the start (50000)
  --trace       print a line for each spin instead: freeGame/freeGames symbols paid
)";

// The exchange yields a space before the first symbol and a comma before each later one.
void printSpin(const GameProperties& game) {
  std::cout << game.freeGame << '/' << game.freeGames;
  char separator = ' ';
  for (const Symbol symbol : game.slots.symbols())
    std::cout << std::exchange(separator, ',') << symbol;
  std::cout << ' ' << game.paid() << '\n';
}

void printTally(int id, const Simulation& simulation) {
  const Simulation::Tally& tally = simulation.tally;
  std::cout << R"({"game":)" << id << R"(,"spins":)" << tally.spins << R"(,"staked":)"
            << tally.staked << R"(,"won":)" << tally.won << R"(,"hits":)" << tally.hits
            << R"(,"series":)" << tally.series << R"(,"freeSpins":)" << tally.freeSpins
            << R"(,"reserve":)" << writeRealNumber(simulation.reserve.maxWin) << "}\n";
}

void setStake(GameProperties& game, const CommandLine& options) {
  // Without --lines the game keeps its own count. The range alone would let 4 through, so the list
  // is checked as well.
  const int lines = options.number("--lines", 1, 9, game.lines());
  if (std::ranges::count(Common::halvetta9Lines, lines) == 0) {
    throw UsageError("--lines takes 1, 3, 5, 7 or 9");
  }
  game.setLines(lines);
  game.betPerLine = options.number("--bet", 1, Common::halvettaBets.back(), 1);
}

void simulate(const CommandLine& options) {
  const int id = options.number("--game", 0, 1'000'000);
  const auto spins = options.number<std::int64_t>("--spins", 0, 1'000'000'000'000);
  const auto seed =
      options.number<std::uint64_t>("--seed", 0, std::numeric_limits<std::uint64_t>::max(), 1);

  // Has to come before the state object, which draws while it is built. Reseeding afterwards
  // starts the spins at the seed's first draw, however many the constructor used.
  Chance chance(seed);
  const auto game = makeGameProperties(id);
  if (!game) throw UsageError("there is no game " + std::to_string(id));
  chance.reseed(seed);  // The state object has drawn its first screen.
  setStake(*game, options);

  Simulation simulation(*game);
  // For a double, min() is the smallest positive value, so the lower bound is the negated maximum.
  constexpr double anyReserve = std::numeric_limits<double>::max();
  simulation.reserve.maxWin =
      options.number("--reserve", -anyReserve, anyReserve, simulation.reserve.maxWin);
  // The hook runs after free games too, while --spins counts staked ones: 1 spin that leads to 10
  // free games prints 11 lines.
  if (options.has("--trace")) simulation.afterOutcome = [&game] { printSpin(*game); };
  while (simulation.tally.spins < spins) simulation.playGame();
  if (!options.has("--trace")) printTally(id, simulation);
}

}  // namespace
}  // namespace casino

int main(int argc, char** argv) {
  return casino::CommandLine::run({"casino-odds",
                                   casino::help,
                                   {"--game", "--spins", "--seed", "--lines", "--bet", "--reserve"},
                                   {"--trace"}},
                                  argc, argv, casino::simulate);
}

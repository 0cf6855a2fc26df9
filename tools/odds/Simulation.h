#pragma once

#include <memory>

#include "games/reel/GameProperties.h"

namespace casino {

/// A game's state object, saving to nowhere. Null for an id that is no game's.
std::unique_ptr<GameProperties> makeGameProperties(int id);

/// Plays a game without a page and without a limit to the balance, and takes every win.
class Simulation {
public:
  struct Tally {
    std::int64_t spins = 0;
    Money staked = 0;
    Money won = 0;
    std::int64_t hits = 0;
    std::int64_t series = 0;
    std::int64_t freeSpins = 0;
  };

  explicit Simulation(GameProperties& state) : game(state) {}

  /// One staked spin, and the whole of any series that it awards.
  void playGame();

  PayoutReserve reserve;
  Tally tally;
  Task afterOutcome = doNothing;

private:
  void spin();

  GameProperties& game;
};

}  // namespace casino

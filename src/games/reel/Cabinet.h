#pragma once

#include "games/reel/Controls.h"
#include "games/reel/LineRules.h"
#include "page/PageHost.h"

namespace casino {

/// The values that make a game of the shared cycle.
struct GameSetup {
  /// Begins the names of the game's clips, timers and blocks.
  std::string prefix;

  std::span<const PayRow> payTable;
  SymbolSet paysTimesLines = {};
  SymbolSet showsDoublePays = {};

  bool hasInfoPages = true;
  bool hasLineChoice = true;

  /// Three reels have plain line clips of their own, without run marks or bet markers.
  bool hasClassicLines = false;

  /// "21 CREDIT WON", for every sum that ends in 1.
  bool usesSingularCredit = true;

  /// Sets the look of a symbol as it comes onto a reel, given the symbol's own clip.
  std::function<void(Clip& look, Symbol symbol, int reel)> dressSymbol = nullptr;
};

/// What the parts of a game page share: its host, art and state, and which inputs it accepts.
class Cabinet {
public:
  Cabinet(PageHost& host, Clip& pageArt, GameProperties& properties, GameSetup gameSetup);

  /// The page's own name for a timer, block or clip.
  std::string named(const std::string& step) const { return setup.prefix + step; }

  void block(const std::string& name) { input.setCtrlBlocking(name, true); }
  void unblock(const std::string& name) { input.setCtrlBlocking(name, false); }

  GameStatus gameStatus() const { return _gameStatus; }

  /// Publishes the state's enable vector, unless autoplay runs and keeps its own.
  void setGameStatus(GameStatus status);

  bool canAffordStake() const { return terminal.canAfford(game.stake()); }

  PageHost& holder;
  Terminal& terminal;
  InputInterface& input;
  IntervalsHolder& timers;
  Clip& art;
  GameProperties& game;
  const GameSetup setup;
  bool autoPlay = false;

private:
  EnableVector controlsOf(GameStatus status) const;

  GameStatus _gameStatus = GameStatus::Busy;
};

}  // namespace casino

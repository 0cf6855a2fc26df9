/*
 * Binds the parts of a game page to one host, terminal and game state, and turns the game status
 * into the set of live controls.
 */
#include "games/reel/Cabinet.h"

namespace casino {

Cabinet::Cabinet(PageHost& host, Clip& pageArt, GameProperties& properties, GameSetup gameSetup)
    : holder(host),
      terminal(host.terminal()),
      input(host.inputInterface()),
      timers(host.intervalsHolder()),
      art(pageArt),
      game(properties),
      setup(std::move(gameSetup)) {}

void Cabinet::setGameStatus(GameStatus status) {
  // Stored even during autoplay, so that `endAutoPlay` can publish it later.
  _gameStatus = status;
  if (!autoPlay) input.setCtrlBtnsEnabled(controlsOf(status));
}

EnableVector Cabinet::controlsOf(GameStatus status) const {
  switch (status) {
    case GameStatus::Ready:
      return control::whenReady.with(control::info, setup.hasInfoPages)
          .with(control::lines, setup.hasLineChoice);
    case GameStatus::WinWait: return control::whenWinWaits;
    case GameStatus::BonusWait: return control::whenBonusWaits;
    case GameStatus::GambleWait: return control::whenGambleWaits;
    case GameStatus::InfoWait: return control::whenInfoWaits;
    case GameStatus::Busy: break;
  }
  // Busy enables nothing.
  return {};
}

}  // namespace casino

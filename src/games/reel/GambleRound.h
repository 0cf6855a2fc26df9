#pragma once

#include "games/reel/Console.h"
#include "page/CardGame.h"

namespace casino {

/// Double or nothing on the colour of a card, or fourfold on its suit, for a win that waits.
class GambleRound {
public:
  static constexpr int mostSteps = 5;

  GambleRound(Cabinet& owner, Console& texts, Task takeWinHandler)
      : cabinet(owner), console(texts), takeWin(std::move(takeWinHandler)) {}

  void showGamble();
  void selectGamble(Pick pick);
  void takeGambleWin();

private:
  static constexpr Millis waitContinueGambleTimeout = 600;

  CardTable table() const;
  void offerCard();
  void continueGambleResult(bool won);
  void removePanel();

  Cabinet& cabinet;
  Console& console;
  Task takeWin;
  Clip* gambleMc = nullptr;
};

}  // namespace casino

#pragma once

#include "games/reel/LineDisplay.h"

namespace casino {

/// The choice of the bet per line and of the played lines.
class BetSelector {
public:
  /// Starts from a bet that suits the balance; the bet of an earlier visit is not kept.
  BetSelector(Cabinet& owner, LineDisplay& display);

  /// These climb one rung, and start again at the bottom when the next stake would not fit.
  void setNextBet();
  void setNextLine();

  void setMaxBet();

private:
  void setBet(Money bet);
  void setLines(int count);
  void showChoice();

  Cabinet& cabinet;
  GameProperties& game;
  LineDisplay& lineDisplay;
};

}  // namespace casino

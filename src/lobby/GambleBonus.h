#pragma once

#include "page/CardGame.h"
#include "page/Page.h"

namespace casino {

/// The all-in page: a stake that is part of the balance is gambled until it is lost or collected.
/// Each pick settles the account at once.
class GambleBonus final : public Page {
public:
  GambleBonus(PageHost& host, Money stake, FromPage origin, int originGame);

  std::optional<int> status() const override { return static_cast<int>(_gameStatus); }

private:
  enum class Status { Busy = -1, WaitForPick };

  void setGameStatus(Status status);
  void onControl(int index) override;
  void showCredits();

  void showAllIn();
  void showGamble();
  void select(Pick pick);
  bool isWon(Pick pick) const;
  void settle(Pick pick, bool won);
  void takeGambleWin();
  void closeGamble();

  Terminal& terminal;
  const CardTable table;
  Money win;  ///< The stake, in game credits.
  const FromPage fromPage;
  const int fromGame;
  Status _gameStatus = Status::Busy;
};

}  // namespace casino

#pragma once

#include "lobby/PrizeCards.h"
#include "page/Page.h"

namespace casino {

/// The player turns one of sixteen cards for a prize. The prize is in the balance from the moment
/// of the choice; taking it only counts it up on the screen.
class CardsBonus final : public Page {
public:
  explicit CardsBonus(PageHost& host);

  std::optional<int> status() const override { return static_cast<int>(_gameStatus); }

private:
  enum class Status { Busy = -1, ChooseDraw, ChooseCard, TakeOrGamble };

  void wireButtons();
  void reportInState(Status status, int index);
  void setGameStatus(Status status);
  void showUsableButtons();
  void onControl(int index) override;
  void onTick();
  void showCredits();
  void showDrawKind(int kind);

  void initTicket(int kind);
  void selectCard(int position);
  void showWin(Money cardValue);
  void closeWinMessage();
  void hideWinMessage();

  CardsBonusProperties& game;
  Clip& message;
  PrizeCards cards;
  Status _gameStatus = Status::Busy;
  std::optional<Seconds> freeTicketTime;
  int currentTicketIndex = 0;
  Money currentWin = 0;  ///< In game credits, until it is taken or gambled.
};

}  // namespace casino

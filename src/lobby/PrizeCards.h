#pragma once

#include <vector>

#include "page/PageHost.h"

namespace casino {

/// The sixteen face-down cards of one draw on the cards bonus page.
class PrizeCards {
public:
  /// In game credits.
  static constexpr std::array cardsWins{1000, 50,  100, 200, 125, 300, 50,  125,
                                        500,  100, 50,  200, 125, 300, 100, 125};
  static constexpr int count = cardsWins.size();

  PrizeCards(PageHost& host, Clip& cardsLayer) : holder(host), layer(cardsLayer) {}

  /// Shuffles, and lays the cards out one by one.
  void deal(std::function<void(int position)> onClick, Task dealt);

  Money valueAt(int position) const { return cardsWins[currentCardsWins.at(position)]; }

  void turnChosen(int position, Task turned);
  void showOtherCards(int chosen);
  void clear();

private:
  void showCard(const std::function<void(int position)>& onClick);
  void turn(int position, Task turned);

  PageHost& holder;
  Clip& layer;
  std::vector<int> currentCardsWins;  ///< For each position, an index into `cardsWins`.
  std::vector<Clip*> cards;
};

}  // namespace casino

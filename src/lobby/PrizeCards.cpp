/*
 * Deals, turns and removes the prize cards of one draw. deal fixes the prizes by a shuffle before
 * the first card appears; turning a card only reveals what valueAt already returns.
 */
#include "lobby/PrizeCards.h"

#include "page/Playback.h"
#include "support/SoundManager.h"

namespace casino {
namespace {

constexpr Millis dealInterval = 125;
constexpr int cardsPerRow = 4;
constexpr double columnPitch = 85;
constexpr double rowPitch = 115;
constexpr int firstTurnFrame = 2;
constexpr int lastBackFrame = 5;

}  // namespace

void PrizeCards::deal(std::function<void(int position)> onClick, Task dealt) {
  currentCardsWins = Common::shuffleIndexes(count);
  // Each tick lays one card. The tick after the sixteenth stops the interval and reports the deal
  // as done, so `cards` must be empty at the start.
  holder.intervalsHolder().addInterval("ShowCard", dealInterval, [=, this] {
    if (std::ssize(cards) < count) return showCard(onClick);
    holder.intervalsHolder().removeInterval("ShowCard");
    dealt();
  });
}

void PrizeCards::showCard(const std::function<void(int position)>& onClick) {
  SoundManager::initSimpleSound("SoundChangeCard");
  // The next free position is the number of cards laid so far. Position 6 is row 1, column 2, at
  // 170, 115.
  const int position = static_cast<int>(cards.size());
  const auto [row, column] = std::div(position, cardsPerRow);
  Clip& card = layer.addChild(holder.clips().make("CardsBonusCard"));
  card.setPosition({columnPitch * column, rowPitch * row});
  card.onClick([onClick, position] { onClick(position); });
  cards.push_back(&card);
}

void PrizeCards::turnChosen(int position, Task turned) {
  cards.at(position)->node("chosen_mc").setVisible(true);
  turn(position, std::move(turned));
}

void PrizeCards::showOtherCards(int chosen) {
  for (int position = 0; position < count; ++position) {
    if (position != chosen) turn(position, doNothing);
  }
}

void PrizeCards::turn(int position, Task turned) {
  Clip& card = *cards.at(position);
  card.gotoAndPlay(firstTurnFrame);
  // The face is the prize's index + 1, not its value, so equal prizes have frames of their own. It
  // is set only past frame 5, when the back is no longer shown.
  stopOnLastFrame(card, std::move(turned), [&card, face = currentCardsWins[position] + 1] {
    if (card.currentFrame() > lastBackFrame) card.clip("card_mc.multiplier_mc").gotoAndStop(face);
  });
}

void PrizeCards::clear() {
  // The pointers in `cards` are dropped along with the clips, so that none is used after its
  // removal.
  for (const Clip* card : cards) layer.removeChild(*card);
  cards.clear();
}

}  // namespace casino

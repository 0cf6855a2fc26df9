#pragma once

#include <span>

#include "account/CardHistory.h"

/// The guess at a card that both the gamble round and the all-in page play.
namespace casino {

enum class Pick { Red, Black, Diamonds, Hearts, Clubs, Spades };

inline constexpr std::array allPicks{Pick::Red,    Pick::Black, Pick::Diamonds,
                                     Pick::Hearts, Pick::Clubs, Pick::Spades};

constexpr bool isSuit(Pick pick) {
  return pick >= Pick::Diamonds;
}

constexpr int multiplierOf(Pick pick) {
  return isSuit(pick) ? 4 : 2;
}

std::string buttonName(Pick pick);

/// Whether a roll of 1 to 100 comes out below the threshold.
inline bool rollsBelow(double threshold) {
  return Common::randRange(1, 100) < threshold;
}

/// A card that bears out the result. After a lost pick of a red suit it is not an even choice among
/// the other three: it is never a spade.
int drawCard(Pick pick, bool won);

/// What both card tables show: the card, its history, the amounts, and the mark of the pick.
class CardTable {
public:
  CardTable(Clip& tableClip, std::span<int> gambleIcons, std::string stakeFieldName);

  Clip& card() const;

  /// The card lies face down and nothing is picked.
  void showOffer() const;

  /// Marks the pick, turns the card and adds it to the history.
  void showResult(Pick pick, int cardCode) const;

  /// The stake, and what the two kinds of pick would make of it. Without one the fields are empty.
  void showAmounts(std::optional<Money> stake) const;

private:
  void showMark(std::optional<Pick> pick) const;
  void showGambleIcons() const;

  Clip& table;
  std::span<int> history;
  std::string stakeField;
};

}  // namespace casino

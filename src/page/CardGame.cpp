/*
 * Draws the card for a gamble that is already decided and shows the table around it. showOffer
 * prepares a round, showResult reveals the card and records it in the history, and showAmounts
 * writes the stake with its possible wins.
 */
#include "page/CardGame.h"

#include "platform/scene/Clip.h"

namespace casino {
namespace {

constexpr int backFrame = 1;
constexpr int firstFaceFrame = 2;

std::string nameOf(Pick pick) {
  // Indexed by the value of Pick, so the order must match that enum. The names are also parts of
  // clip names.
  constexpr std::array names{"red", "black", "diamonds", "hearts", "clubs", "spades"};
  return names[static_cast<int>(pick)];
}

}  // namespace

std::string buttonName(Pick pick) {
  return nameOf(pick) + "_btn";
}

int drawCard(Pick pick, bool won) {
  if (!isSuit(pick)) {
    // Red is shown for a won red pick and for a lost black one, since both comparisons then agree.
    const bool showsRed = (pick == Pick::Red) == won;
    return (showsRed ? Diamonds : Clubs) + Common::randRange(0, 1);
  }
  const int suit = static_cast<int>(pick) - static_cast<int>(Pick::Diamonds);
  if (won) return suit;
  const int card = Common::randRange(Diamonds, Clubs);
  return card == suit ? card + 1 : card;
}

CardTable::CardTable(Clip& tableClip, std::span<int> gambleIcons, std::string stakeFieldName)
    : table(tableClip), history(gambleIcons), stakeField(std::move(stakeFieldName)) {}

Clip& CardTable::card() const {
  return table.clip("card_mc");
}

void CardTable::showOffer() const {
  card().gotoAndStop(backFrame);
  showMark(std::nullopt);
  showGambleIcons();
}

void CardTable::showResult(Pick pick, int cardCode) const {
  card().gotoAndStop(firstFaceFrame + cardCode);
  showMark(pick);
  // The oldest code falls out at the end and the newest goes to the front. The span writes into
  // the caller's array, even from a const method, and must not be empty.
  std::shift_right(history.begin(), history.end(), 1);
  history.front() = cardCode;
  showGambleIcons();
}

void CardTable::showAmounts(std::optional<Money> stake) const {
  // A stake of 150 gives 150, 300 and 600; without a stake the three fields are emptied.
  const auto times = [stake](int factor) { return stake ? std::to_string(*stake * factor) : ""; };
  table.text(stakeField).setText(times(1));
  table.text("double_win_txt").setText(times(2));
  table.text("quadruple_win_txt").setText(times(4));
}

void CardTable::showMark(std::optional<Pick> pick) const {
  for (const Pick each : allPicks) {
    // An empty `pick` equals none of them, so it hides all marks.
    table.node("select_" + nameOf(each) + "_mc").setVisible(each == pick);
  }
}

void CardTable::showGambleIcons() const {
  for (int i = 0; const int code : history) {
    table.clip("card_icon_" + std::to_string(i++)).gotoAndStop(code + 1);
  }
}

}  // namespace casino

#pragma once

#include "account/CardHistory.h"
#include "games/reel/Generator.h"

namespace casino {

/// What a game keeps from one visit of its page to the next, and the steps of play that need no
/// page. None of it is stored, but the account saves an untaken win as part of the balance.
class GameProperties {
public:
  virtual ~GameProperties() = default;

  /// The last win or the running total of a series, in game credits.
  Money paid() const { return _paid; }

  /// Saves the account if the value changes.
  void setPaid(Money gameCredits);

  int lines() const { return _lines; }
  virtual void setLines(int count) { _lines = count; }

  /// In game credits.
  Money stake() const { return betPerLine * _lines; }
  bool isFreeSpinDue() const { return freeGames > freeGame; }

  /// Pays the reserve its share of a stake.
  void feedReserve(PayoutReserve& reserve) const;

  /// The outcome step: draws the screen, and books its win and any free games.
  void getScrollingGameResult(const PayoutReserve& reserve);

  /// Marks the win as taken and takes it out of the reserve. The caller adds it to the balance.
  void drawWinFrom(PayoutReserve& reserve);

  virtual void endSeries();

  /// A symbol that only passes by on a moving reel.
  virtual Symbol getFiller(SymbolSet excluded, int reel) const = 0;

  Money betPerLine = 1;
  bool isTaken = true;
  int gamble = 0;     ///< Steps gambled on the last win.
  int freeGames = 0;  ///< Awarded in the running series.
  int freeGame = 0;   ///< Started in the running series.
  bool lastSpinAwarded = false;
  Screen slots;
  std::array<int, 6> gambleIcons = randomCardHistory<6>();

protected:
  GameProperties(Task onSave, int lineCount, const Screen& firstScreen)
      : slots(firstScreen), _lines(lineCount), saveHandler(std::move(onSave)) {}

private:
  virtual Outcome drawOutcome(const Spin& spin) = 0;

  int _lines;
  Money _paid = 0;
  Task saveHandler;
};

}  // namespace casino

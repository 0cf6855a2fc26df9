#pragma once

#include "games/reel/Screen.h"

namespace casino {

/// The pay in bets per line for 1 to 5 of a symbol.
using PayRow = std::array<int, mostReels>;

template <std::size_t symbolCount>
using PayTable = std::array<PayRow, symbolCount>;

constexpr int payFor(const PayRow& row, int count) {
  return count > 0 ? row[count - 1] : 0;
}

/// The row of each line on each reel. A game with fewer lines or reels takes the first ones.
constexpr std::array<std::array<int, mostReels>, 9> payLines{{
    {1, 1, 1, 1, 1},
    {0, 0, 0, 0, 0},
    {2, 2, 2, 2, 2},
    {0, 1, 2, 1, 0},
    {2, 1, 0, 1, 2},
    {1, 0, 0, 0, 1},
    {1, 2, 2, 2, 1},
    {0, 0, 1, 2, 2},
    {2, 2, 1, 0, 0},
}};
constexpr int mostLines = payLines.size();

struct LineWin {
  int pay = 0;  ///< In bets per line. The rest means something only if this is above 0.
  Symbol symbol = noSymbol;
  int length = 0;

  bool operator==(const LineWin&) const = default;
};

/// How the lines of a game pay.
struct LineRules {
  std::span<const PayRow> payTable;
  SymbolSet neverOnLines = {};
  Symbol wild = noSymbol;
  Symbol wildsAlonePayAs = std::max(wild, 0);
  int wildFactor = 1;  ///< For a run that wilds complete.

  /// The best run from the first reel along line 0 to 8. Of equal pays, the longer run.
  constexpr LineWin getLineWin(const Screen& screen, int line) const {
    LineWin best;
    Symbol symbol = wild;
    bool usesWild = false;
    for (int reel = 0; reel < screen.reelCount; ++reel) {
      const Symbol next = screen.cells[cellAt(reel, payLines[line][reel])];
      if (next == wild) {
        usesWild = true;
      } else if (symbol == wild && !neverOnLines.contains(next)) {
        symbol = next;
      } else if (next != symbol) {
        break;
      }
      const int pay = symbol == wild ? payTable[wildsAlonePayAs][reel]
                                     : payTable[symbol][reel] * (usesWild ? wildFactor : 1);
      if (pay >= best.pay) best = {pay, symbol, reel + 1};
    }
    return best;
  }

  /// The pays of the first so many lines together.
  constexpr int getLinesWin(const Screen& screen, int lines) const {
    int sum = 0;
    for (int line = 0; line < lines; ++line) sum += getLineWin(screen, line).pay;
    return sum;
  }
};

}  // namespace casino

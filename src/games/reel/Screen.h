/*
 * Holds the symbols on the reels as one flat array of cells, with sets of cells and of symbols for
 * asking about them. Index arithmetic goes through cellAt, reelOf and rowOf, which must agree on
 * the numbering. The array has room for the largest game, and reelCount tells how much of it is in
 * play.
 */
#pragma once

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <span>

namespace casino {

using Symbol = int;
constexpr Symbol noSymbol = -1;

constexpr int rowCount = 3;
constexpr int mostReels = 5;
constexpr int mostCells = mostReels * rowCount;

/// Cells are numbered down each reel, from the left.
constexpr int cellAt(int reel, int row) {
  // Reel 2, row 1 is cell 7; 7 / 3 and 7 % 3 lead back to them.
  return reel * rowCount + row;
}
constexpr int reelOf(int cell) {
  return cell / rowCount;
}
constexpr int rowOf(int cell) {
  return cell % rowCount;
}

using CellSet = std::bitset<mostCells>;
using Column = std::array<Symbol, rowCount>;

// Keeps one bit per symbol in 32 bits, so a symbol must lie from 0 to 31. noSymbol is outside that
// range and must be neither added nor asked for.
class SymbolSet {
public:
  constexpr SymbolSet() = default;
  constexpr SymbolSet(std::initializer_list<Symbol> symbols) {
    for (const Symbol symbol : symbols) bits |= 1U << symbol;
  }

  constexpr bool contains(Symbol symbol) const { return bits >> symbol & 1; }

  constexpr SymbolSet with(Symbol symbol, bool included = true) const {
    // When included is false a 0 is shifted, which leaves the set as it was.
    return SymbolSet().withBits(bits | static_cast<std::uint32_t>(included) << symbol);
  }
  constexpr SymbolSet operator&(SymbolSet other) const { return withBits(bits & other.bits); }

private:
  static constexpr SymbolSet withBits(std::uint32_t members) {
    SymbolSet set;
    set.bits = members;
    return set;
  }

  std::uint32_t bits = 0;
};

/// The symbols that the reels show.
struct Screen {
  std::array<Symbol, mostCells> cells{};
  int reelCount = mostReels;

  Symbol& at(int reel, int row) { return cells[cellAt(reel, row)]; }
  Symbol at(int reel, int row) const { return cells[cellAt(reel, row)]; }
  // Cells beyond the reels in play start as 0, which is also a real symbol, so count and cellsWith
  // rely on this cut. A game with 3 reels gives the first 9 cells.
  std::span<const Symbol> symbols() const { return std::span(cells).first(reelCount * rowCount); }

  int count(Symbol symbol) const { return static_cast<int>(std::ranges::count(symbols(), symbol)); }

  CellSet cellsWith(Symbol symbol) const {
    CellSet found;
    for (int cell = 0; const Symbol shown : symbols()) found[cell++] = shown == symbol;
    return found;
  }

  /// The topmost row of the reel that shows the symbol.
  std::optional<int> rowWith(Symbol symbol, int reel) const {
    for (int row = 0; row < rowCount; ++row) {
      if (at(reel, row) == symbol) return row;
    }
    return std::nullopt;
  }
};

/// Calls the function with each cell of the set, in order.
void forEachCell(CellSet cells, auto visit) {
  for (int cell = 0; cell < mostCells; ++cell) {
    if (cells[cell]) visit(cell);
  }
}

}  // namespace casino

#pragma once

#include <string>

#include "games/reel/Generator.h"
#include "games/reel/LineRules.h"

/// One symbol is wild and scatter at once, and three of it award free games. In those a symbol
/// drawn at the award pays on every played line when it shows on enough reels, anywhere.
namespace casino::expanding {

constexpr Symbol wildSlotIndex = 9;
constexpr Symbol bonusSlotIndex = wildSlotIndex;
constexpr Symbol topSymbol = 8;
constexpr int freeGames = 10;

// clang-format off
inline constexpr PayTable<10> payTable{{
    //1   2    3     4     5 in a row
    {0,   0,   5,   25,  100},
    {0,   0,   5,   25,  100},
    {0,   0,   5,   25,  100},
    {0,   0,   5,   40,  150},
    {0,   0,   5,   40,  150},
    {0,   5,  30,  100,  750},
    {0,   5,  30,  100,  750},
    {0,   5,  40,  400, 2000},
    {0,  10, 100, 1000, 5000},
    {0,   0,   2,   20,  200},  // As a scatter: anywhere, times the lines.
}};
// clang-format on
inline constexpr LineRules lineRules{
    .payTable = payTable, .wild = wildSlotIndex, .wildsAlonePayAs = topSymbol};

/// What the drawn symbol pays on each played line.
int expandingSymbolWin(const Screen& screen, Symbol bonusSymbol);
int getWin(const Screen& screen, int lines, Symbol bonusSymbol = noSymbol);

/// A line such as "5 - 200" for each count that pays.
std::string getBonusSymbolPaymentsText(Symbol symbol, Money bet);

Symbol getRandomSlot(SymbolSet excluded, Source source = Source::Plain);
Symbol getRandomBonusSymbol();
Screen getRandomNullSlots(Symbol bonusSymbol);
Outcome drawOutcome(const Spin& spin, Symbol bonusSymbol);

}  // namespace casino::expanding

#pragma once

#include "games/reel/Generator.h"
#include "games/reel/LineRules.h"

/// A bonus symbol on each of reels 1, 3 and 5 awards free games, any number of times. In those the
/// bonus symbol is wild.
namespace casino::lumaret {

constexpr Symbol wildSlotIndex = 8;
constexpr Symbol bonusSlotIndex = 9;
constexpr int freeGames = 10;

// clang-format off
inline constexpr PayTable<9> payTable{{
    //1   2    3     4     5 in a row
    {0,   0,   5,   20,  100},
    {0,   0,   5,   20,  100},
    {0,   0,  10,   40,  150},
    {0,   0,  10,   40,  150},
    {0,   0,  10,   40,  150},
    {0,   5,  15,   75,  250},
    {0,   5,  25,  100,  500},
    {0,   5,  50,  200, 1000},
    {0,  10, 100, 1000, 5000},  // Wilds alone.
}};
// clang-format on
inline constexpr LineRules lineRules{
    .payTable = payTable, .neverOnLines = {bonusSlotIndex}, .wild = wildSlotIndex};

/// The screen as the lines read it.
Screen withWilds(Screen screen, bool bonusAsWild);
int getWin(const Screen& screen, int lines, bool bonusAsWild);

Symbol getRandomSlot(SymbolSet excluded, int reel, bool freeGameWeights,
                     Source source = Source::Plain);
Screen getRandomNullSlots();
Outcome drawOutcome(const Spin& spin);

}  // namespace casino::lumaret

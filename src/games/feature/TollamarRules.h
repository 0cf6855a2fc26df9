#pragma once

#include "games/reel/Generator.h"
#include "games/reel/LineRules.h"

/// Bonus symbols on the first three reels award free games, in which the Vorlick doubles the whole
/// running total whenever it shows.
namespace casino::tollamar {

constexpr Symbol wildSlotIndex = 8;
constexpr Symbol bonusSlotIndex = 9;
constexpr Symbol vorlickSlotIndex = 10;
constexpr int vorlickReel = 2;
constexpr int freeGames = 10;

// clang-format off
inline constexpr PayTable<10> payTable{{
    //1   2   3     4     5 in a row
    {0,   0,  5,   20,  100},
    {0,   0,  5,   20,  100},
    {0,   0,  5,   20,  100},
    {0,   0, 10,   40,  200},
    {0,   0, 10,   40,  200},
    {0,   5, 15,   65,  250},
    {0,   5, 25,  100,  500},
    {0,   5, 30,  200, 1000},
    {0,  10, 80, 1000, 5000},  // Wilds alone.
    {0,   0,  2,   15,   50},  // The bonus run, times the lines.
}};
// clang-format on
inline constexpr LineRules lineRules{.payTable = payTable,
                                     .neverOnLines = {bonusSlotIndex, vorlickSlotIndex},
                                     .wild = wildSlotIndex};

/// The bonus symbols on the reels from the first on, without a gap.
CellSet bonusRun(const Screen& screen);
int getWin(const Screen& screen, int lines);

Symbol getRandomSlot(SymbolSet excluded, int reel, bool freeGameWeights = false);
Screen getRandomNullSlots();
Outcome drawOutcome(const Spin& spin);

}  // namespace casino::tollamar

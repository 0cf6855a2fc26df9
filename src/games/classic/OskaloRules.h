#pragma once

#include "games/classic/ClassicGenerator.h"
#include "games/reel/LineRules.h"

/// Five reels and five lines, with a scatter that pays anywhere.
namespace casino::oskalo {

constexpr Symbol scatterSlotIndex = 7;

// clang-format off
inline constexpr PayTable<8> payTable{{
    //1  2    3     4     5 in a row
    {0,  5,  20,   50,  200},
    {0,  0,  20,   50,  200},
    {0,  0,  20,   50,  200},
    {0,  0,  20,   50,  200},
    {0,  0,  50,  200,  500},
    {0,  0,  50,  200,  500},
    {0,  0, 100, 1000, 5000},
    {0,  0,   2,   10,   50},  // The scatter: anywhere, times the lines.
}};
// clang-format on
inline constexpr LineRules lineRules{.payTable = payTable, .neverOnLines = {scatterSlotIndex}};

int getWin(const Screen& screen);

Symbol getRandomSlot(SymbolSet exclusions);
Screen getRandomNullSlots();
Outcome drawOutcome(const Spin& spin);

}  // namespace casino::oskalo

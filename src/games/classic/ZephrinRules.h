#pragma once

#include "games/classic/ClassicGenerator.h"
#include "games/reel/LineRules.h"

/// Three reels and five lines. A whole screen of one of the middling gems pays double.
namespace casino::zephrin {

inline constexpr PayTable<8> payTable{{
    // 1, 2 and 3 in a row
    {0, 0, 5},
    {0, 0, 40},
    {0, 0, 40},
    {0, 0, 40},
    {0, 0, 40},
    {0, 0, 60},
    {0, 0, 200},
    {0, 0, 750},
}};
inline constexpr LineRules lineRules{payTable};

/// The extra pay for a full field, in bets per line: as much again as its five lines.
int getFieldBonus(const Screen& screen);
int getWin(const Screen& screen);

Symbol getRandomSlot(SymbolSet exclusions);
Screen getRandomNullSlots();
Outcome drawOutcome(const Spin& spin);

}  // namespace casino::zephrin

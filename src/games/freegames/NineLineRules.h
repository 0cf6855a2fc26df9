#pragma once

#include "games/reel/Generator.h"
#include "games/reel/LineRules.h"

/// A wild that doubles the runs it completes, and a bonus symbol that pays anywhere. Three of those
/// award free games whose wins count three times.
namespace casino::nine_line {

constexpr Symbol wildSlotIndex = 11;
constexpr Symbol bonusSlotIndex = 12;
constexpr int freeGames = 15;
constexpr int bonusMulti = 3;

// clang-format off
inline constexpr PayTable<13> payTable{{
    //1   2    3     4     5 in a row
    {0,   2,   5,   25,  100},
    {0,   0,   5,   25,  100},
    {0,   0,   5,   25,  100},
    {0,   0,   5,   25,  100},
    {0,   0,  10,   50,  125},
    {0,   0,  10,   50,  125},
    {0,   0,  15,   75,  250},
    {0,   0,  15,   75,  250},
    {0,   0,  20,  100,  400},
    {0,   2,  25,  125,  750},
    {0,   2,  25,  125,  750},
    {0,  10, 250, 2500, 9000},  // Wilds alone.
    {0,   2,   5,   20,  500},  // The bonus symbol: anywhere, times the lines.
}};
// clang-format on
inline constexpr LineRules lineRules{
    .payTable = payTable, .neverOnLines = {bonusSlotIndex}, .wild = wildSlotIndex, .wildFactor = 2};

int getWin(const Screen& screen, int lines);

/// The bonus symbol is rare outside a series, common in one, and rarer again the longer that grows.
Symbol getRandomSlot(SymbolSet excluded, int freeGamesAwarded, Source source = Source::Plain);
Screen getRandomNullSlots();
Outcome drawOutcome(const Spin& spin);

}  // namespace casino::nine_line

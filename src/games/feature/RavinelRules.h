#pragma once

#include "games/reel/Generator.h"
#include "games/reel/LineRules.h"

/// A ship on reel 1 and an island on reel 5 award free games. In those a pirate leaves each ship
/// and rows one reel on at every spin. Ships and pirates are wild and open the chests around them,
/// until a shark lands on the pirate.
namespace casino::ravinel {

constexpr Symbol chestSlotIndex = 6;
constexpr Symbol wildSlotIndex = 8;
constexpr Symbol scatterSlotIndex = 9;
constexpr Symbol bonusSlotIndex = 10;
constexpr Symbol sharkSlotIndex = 11;
constexpr int shipReel = 0;
constexpr int islandReel = 4;
constexpr int freeGames = 10;

// clang-format off
inline constexpr PayTable<12> payTable{{
    //1  2    3     4     5 in a row
    {0,  2,   5,   20,  100},
    {0,  0,   5,   20,  100},
    {0,  0,   5,   20,  100},
    {0,  0,  10,   50,  150},
    {0,  0,  10,   50,  150},
    {0,  0,  20,  100,  250},
    {0,  0,  25,  100,  500},  // The chest.
    {0,  0,  50,  250, 1000},
    {2,  5, 100, 1000, 5000},  // Wilds alone.
    {0,  0,   5,   20,  100},  // The scatter: anywhere, times the lines.
    {0,  5,   0,    0,    0},  // Ship and island, times the lines.
    {0,  0,   0,    0,    0},  // The shark.
}};
// clang-format on
inline constexpr LineRules lineRules{
    .payTable = payTable,
    .neverOnLines = {scatterSlotIndex, bonusSlotIndex, sharkSlotIndex},
    .wild = wildSlotIndex};

/// The row of the pirate on each of reels 2 to 5.
using Pirates = std::array<int, mostReels - 1>;
constexpr int noPirate = -1;
constexpr Pirates noPirates{noPirate, noPirate, noPirate, noPirate};

/// The pirates of a free spin. A staked spin has none, and its ship is not wild either.
using Crew = std::optional<Pirates>;

struct ChestFind {
  int collectorReel;
  int reelOffset;
  int rowOffset;
  int multiplier;  ///< Of the whole stake.
};

/// The finds of one screen, without allocation. A collector sees at most one chest on each reel.
class ChestFinds {
public:
  void add(ChestFind find) { finds.at(count++) = find; }
  const ChestFind* begin() const { return finds.data(); }
  const ChestFind* end() const { return finds.data() + count; }
  bool empty() const { return count == 0; }

private:
  std::array<ChestFind, 3 * mostReels> finds{};
  std::size_t count = 0;
};

struct ChestOutcome : Outcome {
  ChestFinds chests = {};
};

/// The cells of the pirates on which a shark has landed.
CellSet sharkBites(const Screen& screen, const Crew& crew);

/// The cells of the ship and of every other pirate: they are wild and open chests.
CellSet collectors(const Screen& screen, const Crew& crew);

/// The screen as the lines read it.
Screen withWilds(Screen screen, const Crew& crew);
int getWin(const Screen& screen, int lines, const Crew& crew = std::nullopt);
ChestFinds genChestsWin(const Screen& screen, const Crew& crew, Source source = Source::Plain);

/// Where the pirates stand on the spin after this screen.
Pirates walk(const Pirates& pirates, const Screen& lastScreen);

Symbol getRandomSlot(SymbolSet excluded, int reel, bool freeGameWeights,
                     Source source = Source::Plain);
Screen getRandomNullSlots(const Crew& crew = std::nullopt);
ChestOutcome drawOutcome(const Spin& spin, const Crew& crew);

}  // namespace casino::ravinel

#pragma once

#include "games/reel/Reels.h"
#include "games/reel/WinShow.h"

namespace casino {

/// The labels of a symbol's clip in the expanding-symbol games, beside the usual win.
namespace look {

constexpr const char* dimmed = "f2";
constexpr const char* marked = "f3";
constexpr const char* expanded = "f4";

}  // namespace look

/// The win of the drawn symbol: its reels fill with it cell by cell, then every played line pays.
class Expansion {
public:
  struct Sounds {
    const char* turn;
    const char* line;
    const char* music;  ///< Silent during the expansion, and started again after it.
  };

  Expansion(Cabinet& owner, Reels& pageReels, WinShow& show, Console& texts, LineDisplay& display,
            Sounds gameSounds);

  WinAction action(Symbol symbol, Money winPerLine);

private:
  static constexpr Millis transformSlotTimeout = 400;
  static constexpr Millis transformedLineTimeout = 300;

  Millis begin();
  void turnCell(std::size_t index);
  void payLine(int line);
  void finish();
  void after(Millis delay, Task step);

  Cabinet& cabinet;
  Reels& reels;
  WinShow& winShow;
  Console& console;
  LineDisplay& lineDisplay;
  Sounds sounds;

  Symbol bonusSymbol = noSymbol;
  Money transformedLineWin = 0;
  std::vector<int> transformSlots;
};

}  // namespace casino

#pragma once

#include "games/feature/PirateFigures.h"
#include "games/reel/WinShow.h"

namespace casino {

/// A chest's step of Ravinel's win show: the figure swims to it, opens it and swims back. Its
/// length follows the frames of the clips.
class ChestSequence {
public:
  ChestSequence(Cabinet& owner, WinShow& show, const PirateFigures& pirateFigures)
      : cabinet(owner), winShow(show), figures(pirateFigures) {}

  WinAction action(const ravinel::ChestFind& find);

private:
  static constexpr Millis chestWinTimeout = 2000;

  enum class Way { ToChest, ToBoat };

  /// All that the steps of one chest pass on to each other.
  struct Errand {
    Clip& figure;
    ravinel::ChestFind find;
    Money win;
  };

  static void swim(const Errand& errand, Way way, Task arrived);
  void openChest(const Errand& errand);
  void showChestWin(const Errand& errand);
  void endChestWinAnimation(const Errand& errand);

  Cabinet& cabinet;
  WinShow& winShow;
  const PirateFigures& figures;
};

}  // namespace casino

/*
 * Plays a chest win as a chain of clip and timer steps: the figure swims out, opens the chest,
 * shows the win and swims back. An Errand is copied from step to step, so the chain keeps no state
 * in the object. With no figure on the reel, the win is only announced.
 */
#include "games/feature/ChestSequence.h"

#include "games/reel/Reels.h"
#include "page/Playback.h"

namespace casino {
namespace {

// Marks the centre, where the chest lies in the figure's own cell.
constexpr int noSwim = -1;
// The way out from 66 covers frames 66 to 103 and the way back 104 to 141, so the next pair starts
// at 142.
constexpr int framesPerSwim = 38;

/// By the chest's row offset and reel offset. The way back follows each way out.
// clang-format off
constexpr int pirateSwimsToChestFirstFrame[3][3]{
    { 66,    142, 218},
    {294, noSwim, 370},
    {446,    522, 598},
};
// clang-format on

}  // namespace

WinAction ChestSequence::action(const ravinel::ChestFind& find) {
  const Money win = find.multiplier * cabinet.game.stake();
  const auto show = [this, find, win]() -> WinAction::Duration {
    Clip* figure = figures.on(find.collectorReel);
    if (!figure) {
      // The win is the player's, with or without a figure to fetch it.
      winShow.announce("CHEST PAYS", win);
      return chestWinTimeout;
    }
    figure->raise();
    const Errand errand{*figure, find, win};
    swim(errand, Way::ToChest, [this, errand] { openChest(errand); });
    // The length is not known in advance, so endChestWinAnimation moves the show on instead.
    return std::nullopt;
  };
  return {.win = win, .show = show};
}

void ChestSequence::swim(const Errand& errand, Way way, Task arrived) {
  // Offsets run from -1 to 1 and are shifted to indexes 0 to 2. One row up and one reel to the
  // right is [0][2], frame 218.
  const int wayOut =
      pirateSwimsToChestFirstFrame[errand.find.rowOffset + 1][errand.find.reelOffset + 1];
  // Arrival follows at once, without a sound or a change of frame.
  if (wayOut == noSwim) return arrived();
  const int firstFrame = wayOut + (way == Way::ToBoat ? framesPerSwim : 0);
  const SoundManager::Key splashing = SoundManager::initBackgroundSound("SoundRvPirateSwim");
  errand.figure.gotoAndPlay(firstFrame);
  stopOnFrame(errand.figure, firstFrame + framesPerSwim - 1, [splashing, arrived] {
    // The key ends this splashing and leaves other background sounds alone.
    SoundManager::removeBackgroundSound(splashing);
    arrived();
  });
}

void ChestSequence::openChest(const Errand& errand) {
  errand.figure.gotoAndStop("f2");
  const platform::Point place = cellPosition(errand.find.reelOffset, errand.find.rowOffset);
  errand.figure.node("diver_mc").setPosition(place);
  Clip& chest = errand.figure.clip("chest_mc");
  chest.setPosition(place);
  chest.gotoAndPlay("f2");
  SoundManager::initSimpleSound("SoundRvChestWin");
  stopOnLastFrame(chest, [this, errand] { showChestWin(errand); });
}

void ChestSequence::showChestWin(const Errand& errand) {
  errand.figure.text("chest_mc.chest_win_txt").setNumber(errand.win);
  winShow.announce("CHEST PAYS", errand.win);
  cabinet.timers.addTimeout("RavinelChestWin", chestWinTimeout, [this, errand] {
    swim(errand, Way::ToBoat, [this, errand] { endChestWinAnimation(errand); });
  });
}

void ChestSequence::endChestWinAnimation(const Errand& errand) {
  errand.figure.gotoAndStop(PirateFigures::restingFrame);
  // Needed only on this path, as the announcement without a figure returns a fixed time.
  winShow.showWinAnimation();
}

}  // namespace casino

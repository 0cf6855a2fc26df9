#pragma once

#include "games/reel/Cabinet.h"
#include "support/SoundManager.h"

namespace casino {

/// The pirates in their boats on Ravinel's reels, at most one to a reel.
class PirateFigures {
public:
  static constexpr int restingFrame = 1;

  explicit PirateFigures(Cabinet& owner);

  /// Null if the reel has none.
  Clip* on(int reel) const { return piratesMc.at(reel); }
  bool any() const { return std::ranges::count(piratesMc, nullptr) < mostReels; }

  /// Puts a new figure beside the ship.
  void launch(int row);
  void remove(int reel);
  void removeAll();

  /// Plays the win animation of the figures on the reels of these cells.
  void cheer(CellSet cells) const;

  /// Rows every figure one reel on, and off the last. There must be one, or `arrived` never comes.
  void moveBoats(Task arrived);

private:
  static constexpr int boatMovingLastFrame = 65;

  void moor();

  platform::ClipLibrary& clips;
  Clip& layer;
  std::array<Clip*, mostReels> piratesMc{};
};

}  // namespace casino

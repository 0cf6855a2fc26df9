#pragma once

#include <vector>

#include "games/reel/Cabinet.h"

namespace casino {

constexpr double slotWidth = 100;
constexpr double slotDeltaX = 14;
constexpr double slotHeight = 100;

/// Where a cell lies in the reel window; or, for two offsets, how far apart two cells lie.
constexpr platform::Point cellPosition(int reel, int row) {
  return {(slotWidth + slotDeltaX) * reel, slotHeight * row};
}

/// For each reel the key of a sound that replaces the ordinary stop, or nothing.
using StopSounds = std::array<std::string, mostReels>;

/// Keys that rise from 1 with each reel showing the symbol, for as long as three can be reached.
StopSounds risingStopSounds(const Screen& screen, Symbol symbol, const std::string& key);

/// The symbol clips, and their run and stop on a screen that has been drawn already.
class Reels {
public:
  /// Builds the clips on the game's last screen.
  explicit Reels(Cabinet& owner);

  /// Turns the reels until `stop` is called.
  void run();

  /// Brings the reels to rest on the game's screen, one after the other.
  void stop(const StopSounds& sounds, Task stopped);

  /// The clip that rests in a cell; null while its reel moves.
  Clip* getSlotMc(int reel, int row) const;

  /// The child that carries the animations of a resting cell's symbol.
  Clip& lookAt(int cell) const;

  /// Shows another symbol in a resting cell, without changing the game's screen.
  void turnCell(int cell, Symbol symbol);

  /// What the cells show; nothing while the reels move.
  std::optional<Screen> shown() const;

private:
  struct Reel {
    int index = 0;
    std::array<Clip*, rowCount + 1> clips{};
    Symbol newest = noSymbol;  ///< The last two symbols to come on.
    Symbol second = noSymbol;
    int stopCounter = 0;
    std::size_t bounceStep = 0;
    std::string stopSound;
  };

  void initSlots(Reel& reel);
  void runScrolling();
  void endScrolling(const Task& stopped);

  /// Returns whether the reel had already come to rest.
  bool stepToStop(Reel& reel);
  Symbol nextSymbolToStop(const Reel& reel) const;
  void enter(Reel& reel, Clip& clip, Symbol symbol);
  void showSymbol(Clip& clip, Symbol symbol, int reel) const;

  static Clip* clipAt(const Reel& reel, int row);
  static void move(const Reel& reel, double distance);

  Cabinet& cabinet;
  std::vector<Reel> reels;
  bool moving = false;
};

}  // namespace casino

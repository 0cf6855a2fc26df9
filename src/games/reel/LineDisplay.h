#pragma once

#include "games/reel/Cabinet.h"

namespace casino {

/// The pay lines drawn over the reels and their bet markers. Lines count from 0.
class LineDisplay {
public:
  explicit LineDisplay(Cabinet& owner) : cabinet(owner) {}

  /// Draws a line, with its first so many cells marked as a run.
  void showLine(int line, int runLength = 0);
  void hideLine(int line);

  /// Writes the bet and line texts and the markers, and draws the played lines or takes them away.
  void initBetLines(bool showLines);

private:
  void showMarker(int line);

  /// Makes the clip of a line in a layer, unless it is there.
  Clip& provide(Clip*& clip, const std::string& clipName, const std::string& layer, int line);
  static void remove(Clip*& clip);

  Cabinet& cabinet;
  std::array<Clip*, mostLines> linesMc{};
  std::array<Clip*, mostLines> betsPerLineMc{};
};

}  // namespace casino

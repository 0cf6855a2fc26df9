/*
 * Keeps at most one clip per line for the pay line and one for its bet marker, in two arrays where
 * null means not shown. Showing goes through provide, which builds a clip only for a null entry,
 * and hiding through remove, which sets the entry back to null, so either can be repeated.
 */
#include "games/reel/LineDisplay.h"

namespace casino {

void LineDisplay::showLine(int line, int runLength) {
  const bool classic = cabinet.setup.hasClassicLines;
  const Clip& clip = provide(linesMc[line], classic ? "ClassicGameLines" : "CommonGameLines",
                             "lines_win_mc", line);
  // A run length of 0 gives frame 1, and 3 gives frame 4.
  if (!classic) clip.firstChild().clip("line_mc").gotoAndStop(runLength + 1);
}

void LineDisplay::hideLine(int line) {
  remove(linesMc[line]);
}

void LineDisplay::initBetLines(bool showLines) {
  const GameProperties& game = cabinet.game;
  cabinet.art.text("lines_bet_txt").setNumber(game.lines());
  cabinet.art.text("bet_line_txt").setNumber(game.betPerLine);
  cabinet.art.text("total_bet_txt").setNumber(game.stake());
  // Covers the unplayed lines too, so that those dropped since the last call lose their clips.
  for (int line = 0; line < mostLines; ++line) {
    const bool isPlayed = line < game.lines();
    if (isPlayed && showLines) {
      showLine(line);
    } else {
      hideLine(line);
    }
    if (isPlayed && !cabinet.setup.hasClassicLines) {
      showMarker(line);
    } else {
      remove(betsPerLineMc[line]);
    }
  }
}

void LineDisplay::showMarker(int line) {
  const Clip& marker = provide(betsPerLineMc[line], "CommonGameLinesBet", "lines_bet_mc", line);
  // A marker that is already there keeps its clip, so both texts are written anew for a changed
  // bet.
  marker.firstChild().text("left_txt").setNumber(cabinet.game.betPerLine);
  marker.firstChild().text("right_txt").setNumber(cabinet.game.betPerLine);
}

Clip& LineDisplay::provide(Clip*& clip, const std::string& clipName, const std::string& layer,
                           int line) {
  if (!clip) {
    clip = &cabinet.art.clip(layer).addChild(cabinet.holder.clips().make(clipName));
    clip->gotoAndStop(line + 1);
  }
  return *clip;
}

void LineDisplay::remove(Clip*& clip) {
  if (clip) clip->parent()->removeChild(*clip);
  clip = nullptr;
}

}  // namespace casino

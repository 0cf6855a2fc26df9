/*
 * Keeps the pirate clips in step with the reels they stand on. A figure is launched on the ship's
 * reel, rowed one reel on by moveBoats and taken away by remove; the slot in piratesMc is its
 * reel, so the array and the clip positions must change together.
 */
#include "games/feature/PirateFigures.h"

#include "games/reel/Reels.h"
#include "page/Playback.h"

namespace casino {

PirateFigures::PirateFigures(Cabinet& owner)
    : clips(owner.holder.clips()), layer(owner.art.clip("pirates_mc.pirates_layer")) {}

void PirateFigures::launch(int row) {
  // Overwriting the pointer without this would leave an earlier figure in the layer with nothing
  // to remove it by.
  remove(ravinel::shipReel);
  Clip& figure = layer.addChild(clips.make("RavinelPirate"));
  figure.setPosition(cellPosition(ravinel::shipReel, row));
  piratesMc[ravinel::shipReel] = &figure;
}

void PirateFigures::remove(int reel) {
  if (on(reel)) layer.removeChild(*on(reel));
  // An empty reel is fine here, and clearing the slot keeps later calls from reaching a removed
  // clip.
  piratesMc[reel] = nullptr;
}

void PirateFigures::removeAll() {
  for (int reel = 0; reel < mostReels; ++reel) remove(reel);
}

void PirateFigures::cheer(CellSet cells) const {
  forEachCell(cells, [this](int cell) {
    if (Clip* figure = on(reelOf(cell))) figure->gotoAndPlay("f1");
  });
}

void PirateFigures::moveBoats(Task arrived) {
  const SoundManager::Key oars = SoundManager::initBackgroundSound("SoundRvBoatMove");
  Clip* pacemaker = nullptr;
  for (Clip* figure : piratesMc) {
    if (!figure) continue;
    figure->gotoAndPlay("f3");
    pacemaker = figure;
  }
  // They start together, so they arrive together.
  stopOnFrame(*pacemaker, boatMovingLastFrame, [this, oars, arrived = std::move(arrived)] {
    SoundManager::removeBackgroundSound(oars);
    // Mooring comes first, so that whatever arrived starts already finds each figure under its new
    // reel.
    moor();
    arrived();
  });
}

void PirateFigures::moor() {
  // The last slot must be empty before the rotation, which would otherwise bring its figure round
  // to the ship's reel. Figures on reels 0 and 4 become a single one on reel 1, and slot 0 is free
  // for the next launch.
  remove(mostReels - 1);
  std::ranges::rotate(piratesMc, piratesMc.end() - 1);
  for (Clip* figure : piratesMc) {
    if (!figure) continue;
    figure->gotoAndStop(restingFrame);
    // The offset is one reel across and no rows down, provided cell 0 of reel 0 lies at the
    // origin.
    figure->setPosition(figure->position() + cellPosition(1, 0));
  }
}

}  // namespace casino

/*
 * Moves the clips of each reel downwards on a timer and reuses the one that leaves below as the
 * next to come on above. Scrolling shows fillers until stop, which needs no run before it, counts
 * each reel down to the game's screen and lets it bounce. That screen must be drawn before stop
 * and stay unchanged until the callback, as its symbols are read one by one on the way.
 */
#include "games/reel/Reels.h"

#include <utility>

#include "support/SoundManager.h"

namespace casino {
namespace {

constexpr Millis stepTime = 40;
// Half of slotHeight, so a clip stands exactly on a row after every second step. clipAt compares y
// for equality and would miss the clips if the steps did not add up to a slot.
constexpr double scrollStepY = 50;
// The distances add up to 0, so the clips end on their rows again. The furthest point is 36 down,
// too little for a clip to reach rowBelow during the bounce.
constexpr std::array scrollingReverseArray{20, 12, 4, -4, -12, -20};

/// A reel's counter starts here and falls with each symbol that comes on.
constexpr std::array stopScrollingArray{1, 4, 7, 10, 13};

// What comes on at each of the counter's last values.
constexpr int secondToLastFiller = 0;
constexpr int lastFiller = -1;
constexpr int bottomRow = -2;
constexpr int topRow = -4;
// The symbol that brings the counter here is a filler above the window, with the outcome on rows 0
// to 2. The first reel needs 6 new symbols to get here from 1, the last one 18 from 13.
constexpr int atRest = -5;

// Rows outside the window: where a clip comes on, and where it has left.
constexpr int rowAbove = -1;
constexpr int rowBelow = rowCount;

}  // namespace

StopSounds risingStopSounds(const Screen& screen, Symbol symbol, const std::string& key) {
  StopSounds sounds;
  for (int reel = 0, found = 0; reel < mostReels; ++reel) {
    if (!screen.rowWith(symbol, reel)) continue;
    const int reelsToCome = mostReels - 1 - reel;
    // With the symbol on reels 1 and 4 only, the first find has 3 reels to come and gets key 1;
    // the second can make no more than 2 and gets none.
    if (++found + reelsToCome >= 3) sounds[reel] = key + std::to_string(found);
  }
  return sounds;
}

Reels::Reels(Cabinet& owner) : cabinet(owner), reels(owner.game.slots.reelCount) {
  for (int index = 0; Reel & reel : reels) {
    reel.index = index++;
    initSlots(reel);
  }
}

void Reels::initSlots(Reel& reel) {
  const Screen& screen = cabinet.game.slots;
  reel.newest = screen.at(reel.index, 0);
  reel.second = screen.at(reel.index, 1);
  Clip& layer = cabinet.art.clip("slots_mc.slots_layer");
  for (int row = rowAbove; Clip * &clip : reel.clips) {
    clip = &layer.addChild(cabinet.holder.clips().make(cabinet.named("Slot")));
    clip->setPosition(cellPosition(reel.index, row));
    showSymbol(*clip,
               row == rowAbove ? cabinet.game.getFiller({reel.newest, reel.second}, reel.index)
                               : screen.at(reel.index, row),
               reel.index);
    ++row;
  }
}

void Reels::run() {
  moving = true;
  cabinet.timers.addInterval(cabinet.named("RunScrolling"), stepTime, [this] { runScrolling(); });
}

void Reels::stop(const StopSounds& sounds, Task stopped) {
  moving = true;
  for (Reel& reel : reels) {
    reel.stopCounter = stopScrollingArray[reel.index];
    reel.bounceStep = 0;
    reel.stopSound = sounds[reel.index];
  }
  cabinet.timers.removeInterval(cabinet.named("RunScrolling"));
  cabinet.timers.addInterval(cabinet.named("EndScrolling"), stepTime,
                             [this, stopped = std::move(stopped)] { endScrolling(stopped); });
}

void Reels::runScrolling() {
  for (Reel& reel : reels) {
    if (Clip* gone = clipAt(reel, rowBelow)) {
      enter(reel, *gone, cabinet.game.getFiller({reel.newest, reel.second}, reel.index));
    }
    move(reel, scrollStepY);
  }
}

void Reels::endScrolling(const Task& stopped) {
  bool lastReelRests = false;
  // Each reel must be stepped, so the result is overwritten, not tested, inside the loop. The last
  // value is enough because each reel starts 3 symbols behind the one before.
  for (Reel& reel : reels) lastReelRests = stepToStop(reel);
  if (!lastReelRests) return;
  // This and the removal must precede the callback: it may look up cells, which needs the flag
  // cleared, and in autoplay it can start the next spin at once, under the same interval name.
  moving = false;
  cabinet.timers.removeInterval(cabinet.named("EndScrolling"));
  stopped();
}

bool Reels::stepToStop(Reel& reel) {
  if (Clip* gone = clipAt(reel, rowBelow)) {
    --reel.stopCounter;
    enter(reel, *gone, nextSymbolToStop(reel));
    if (reel.stopCounter == topRow && reel.stopSound.empty()) {
      SoundManager::initSimpleSound("SoundStopSpin");
    }
  }
  if (reel.stopCounter > atRest) {
    move(reel, scrollStepY);
    return false;
  }
  // Emptying the key lets it sound once, though the reel passes here on each step of the bounce.
  if (!reel.stopSound.empty())
    SoundManager::initSimpleSound("Sound" + std::exchange(reel.stopSound, ""));
  if (reel.bounceStep == scrollingReverseArray.size()) return true;
  move(reel, scrollingReverseArray[reel.bounceStep++]);
  return false;
}

Symbol Reels::nextSymbolToStop(const Reel& reel) const {
  const auto outcome = [&](int row) { return cabinet.game.slots.at(reel.index, row); };
  const int counter = reel.stopCounter;
  // Counter -2 gives row 2, -3 row 1 and -4 row 0: the bottom symbol comes on first and is pushed
  // down by the others.
  if (counter <= bottomRow && counter >= topRow) return outcome(counter - topRow);

  // A filler differs from the symbols near it, those of the outcome included.
  const SymbolSet excluded =
      SymbolSet{reel.newest, reel.second}
          .with(outcome(2), counter == secondToLastFiller || counter == lastFiller)
          .with(outcome(1), counter == lastFiller);
  return cabinet.game.getFiller(excluded, reel.index);
}

void Reels::enter(Reel& reel, Clip& clip, Symbol symbol) {
  reel.second = std::exchange(reel.newest, symbol);
  showSymbol(clip, symbol, reel.index);
  clip.setPosition(cellPosition(reel.index, rowAbove));
}

void Reels::showSymbol(Clip& clip, Symbol symbol, int reel) const {
  clip.resetTo(symbol + 1);
  if (cabinet.setup.dressSymbol) cabinet.setup.dressSymbol(clip.firstChild(), symbol, reel);
}

void Reels::move(const Reel& reel, double distance) {
  for (Clip* clip : reel.clips) clip->glideTo({clip->x(), clip->y() + distance}, stepTime);
}

Clip* Reels::clipAt(const Reel& reel, int row) {
  const auto found = std::ranges::find(reel.clips, slotHeight * row, &Clip::y);
  return found == reel.clips.end() ? nullptr : *found;
}

Clip* Reels::getSlotMc(int reel, int row) const {
  // One flag covers all reels, so a reel that already rests still gives null until the last one
  // does.
  return moving ? nullptr : clipAt(reels.at(reel), row);
}

Clip& Reels::lookAt(int cell) const {
  const Clip* clip = getSlotMc(reelOf(cell), rowOf(cell));
  if (!clip) throw std::logic_error("a cell is asked for while the reels move");
  return clip->firstChild();
}

void Reels::turnCell(int cell, Symbol symbol) {
  showSymbol(*lookAt(cell).parent(), symbol, reelOf(cell));
}

std::optional<Screen> Reels::shown() const {
  if (moving) return std::nullopt;
  // The copy supplies the reel count; the cells in play are then read from the clips, which
  // turnCell may have changed.
  Screen screen = cabinet.game.slots;
  for (int cell = 0; cell < screen.reelCount * rowCount; ++cell) {
    screen.cells[cell] = getSlotMc(reelOf(cell), rowOf(cell))->currentFrame() - 1;
  }
  return screen;
}

}  // namespace casino

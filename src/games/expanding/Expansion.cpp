/*
 * Shows the drawn symbol filling its reels and then pays the played lines, as a chain of timed
 * steps. The path runs from begin through turnCell for each listed cell and payLine for each line
 * to finish. The length is returned before the steps run, so it has to change along with their
 * number and delays.
 */
#include "games/expanding/Expansion.h"

#include "support/SoundManager.h"

namespace casino {

Expansion::Expansion(Cabinet& owner, Reels& pageReels, WinShow& show, Console& texts,
                     LineDisplay& display, Sounds gameSounds)
    : cabinet(owner),
      reels(pageReels),
      winShow(show),
      console(texts),
      lineDisplay(display),
      sounds(gameSounds) {}

WinAction Expansion::action(Symbol symbol, Money winPerLine) {
  // The show reads these members when it runs, so one object serves one action at a time.
  bonusSymbol = symbol;
  transformedLineWin = winPerLine;
  return {.win = winPerLine * cabinet.game.lines(), .show = [this] { return begin(); }};
}

Millis Expansion::begin() {
  SoundManager::removeAllSounds();
  const Screen& screen = cabinet.game.slots;
  transformSlots.clear();
  for (int cell = 0; cell < mostCells; ++cell) {
    const bool showsSymbol = screen.cells[cell] == bonusSymbol;
    reels.lookAt(cell).gotoAndStop(showsSymbol ? look::marked : look::dimmed);
    // Reels without the symbol stay dimmed and do not turn.
    if (!showsSymbol && screen.rowWith(bonusSymbol, reelOf(cell))) transformSlots.push_back(cell);
  }
  turnCell(0);
  // Six cells and ten lines take 6 * 400 + 11 * 300 = 5700 ms. The last line goes out at 5400,
  // which leaves one line's time to spare.
  return std::ssize(transformSlots) * transformSlotTimeout +
         (cabinet.game.lines() + 1) * transformedLineTimeout;
}

void Expansion::turnCell(std::size_t index) {
  if (index == transformSlots.size()) {
    forEachCell(reels.shown()->cellsWith(bonusSymbol),
                [this](int cell) { reels.lookAt(cell).gotoAndPlay(look::expanded); });
    return payLine(0);
  }
  reels.turnCell(transformSlots[index], bonusSymbol);
  SoundManager::initSimpleSound(sounds.turn);
  after(transformSlotTimeout, [this, index] { turnCell(index + 1); });
}

void Expansion::payLine(int line) {
  // Each step hides the line before it, so the step past the last line still has one to clear.
  if (line > 0) lineDisplay.hideLine(line - 1);
  if (line == cabinet.game.lines()) return finish();
  winShow.announce("LINE PAYS", transformedLineWin);
  lineDisplay.showLine(line);
  SoundManager::initSimpleSound(sounds.line);
  after(transformedLineTimeout, [this, line] { payLine(line + 1); });
}

void Expansion::finish() {
  console.clearAction();
  SoundManager::initBackgroundSound(sounds.music);
}

void Expansion::after(Millis delay, Task step) {
  // A step sets at most one successor, so a single timer name is enough.
  cabinet.timers.addTimeout(cabinet.named("BonusWinAction"), delay, std::move(step));
}

}  // namespace casino

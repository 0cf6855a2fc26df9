/*
 * Plays win actions one after another and adds up on the console what they pay. lineActions and
 * addScatterAction build steps whose closures run only later, once start has been given the list.
 * From there showWinAnimation hides the previous action, shows the next and sets a timeout to call
 * itself, until the list is used up and the callback runs.
 */
#include "games/reel/WinShow.h"

#include "support/SoundManager.h"

namespace casino {
namespace {

std::optional<Combination> ringFor(Money win) {
  if (win >= 10'000) return combs::ring2;
  if (win >= 1000) return combs::ring1;
  if (win >= 100) return combs::ring0;
  return std::nullopt;
}

std::string soundOf(Combination combination) {
  return "Sound" + std::string(combination.sound);
}

CellSet cellsOfRun(int line, int length) {
  CellSet cells;
  for (int reel = 0; reel < length; ++reel) cells.set(cellAt(reel, payLines[line][reel]));
  return cells;
}

}  // namespace

void WinShow::start(Actions actions, Task ended) {
  cabinet.block(cabinet.named("ShowWin"));
  winActions = std::move(actions);
  onEnded = std::move(ended);
  winActionIndex = 0;
  winnerPaid = 0;
  totalWin = 0;
  for (const WinAction& action : winActions) totalWin += action.win;
  // With no actions this runs the callback at once, before start returns.
  showWinAnimation();
}

void WinShow::showWinAnimation() {
  if (winActionIndex > 0) {
    console.clearAction();
    winActions[winActionIndex - 1].hide();
  }
  // The index moves on before show is called, so an action that gives no duration, and thus gets
  // no timeout, can call this method itself to go on to the next.
  if (winActionIndex == winActions.size()) {
    cabinet.unblock(cabinet.named("ShowWin"));
    onEnded();
  } else if (const auto duration = winActions[winActionIndex++].show()) {
    cabinet.timers.addTimeout(cabinet.named("WinAnimation"), *duration,
                              [this] { showWinAnimation(); });
  }
}

WinShow::Actions WinShow::lineActions(const LineRules& rules, const Screen& screen, int multiplier,
                                      CombinationOf combinationOf) {
  Actions actions;
  for (int line = 0; line < cabinet.game.lines(); ++line) {
    const LineWin run = rules.getLineWin(screen, line);
    if (run.pay == 0) continue;
    // A pay of 20 at 5 per line with a multiplier of 2 wins 200.
    const Money win = run.pay * cabinet.game.betPerLine * multiplier;
    // Captures copies, because the locals of this loop are gone by the time the step is shown.
    const auto show = [=, this] {
      announce("LINE PAYS", win);
      lineDisplay.showLine(line, run.length);
      return celebrate(combinationOf(run), win);
    };
    actions.push_back(
        {.win = win, .cells = cellsOfRun(line, run.length), .show = show, .hide = [this, line] {
           lineDisplay.hideLine(line);
         }});
  }
  return actions;
}

void WinShow::addScatterAction(Actions& actions, Symbol symbol, CellSet cells, int multiplier,
                               std::optional<Combination> combination) {
  // A pay row has 5 entries, so the set may hold at most 5 cells. An empty set pays 0 and adds no
  // action, which keeps a count of 0 away from forCount.
  const int count = static_cast<int>(cells.count());
  const Money win =
      payFor(cabinet.setup.payTable[symbol], count) * cabinet.game.stake() * multiplier;
  if (win == 0) return;
  const auto show = [=, this] {
    announce("SCATTER PAYS", win);
    return celebrate(combination.value_or(combs::forCount(count)), win);
  };
  actions.push_back({.win = win, .cells = cells, .show = show});
}

void WinShow::announce(const std::string& caption, Money win) {
  winnerPaid += win;
  console.showAction(caption, win > 0 ? std::to_string(win) : "");
  showWinnerPaid();
}

Millis WinShow::celebrate(Combination combination, Money win) {
  const auto play = [sound = soundOf(combination)] { SoundManager::initSimpleSound(sound); };
  const auto ring = ringFor(win);
  if (!ring) {
    play();
    return combination.timeout;
  }
  SoundManager::initSimpleSound(soundOf(*ring), 0, play);
  // The step must last for both sounds: a win of 1000 with win1 takes 2591 + 743 = 3334 ms.
  return ring->timeout + combination.timeout;
}

void WinShow::showWinnerPaid() {
  const bool singular = cabinet.setup.usesSingularCredit && winnerPaid % 10 == 1;
  console.showText(std::to_string(winnerPaid) + (singular ? " CREDIT WON" : " CREDITS WON"));
  // The game's figure already holds this whole screen, on top of any earlier free games.
  const Money total = cabinet.game.paid() - totalWin + winnerPaid;
  console.showWin(total);
  onTotalShown(total);
}

}  // namespace casino

#pragma once

#include "games/reel/AutoPlay.h"
#include "games/reel/BetSelector.h"
#include "games/reel/GambleRound.h"
#include "games/reel/InfoPages.h"
#include "games/reel/Reels.h"
#include "games/reel/WinShow.h"
#include "page/Page.h"

namespace casino {

/// The cycle of every game page: spin, stop, win show, then take or gamble. A game supplies its
/// `GameSetup` and its win actions, and overrides the few steps in which it differs.
class ReelGamePage : public Page {
public:
  std::optional<int> status() const override { return static_cast<int>(cabinet.gameStatus()); }
  const GameProperties& properties() const { return game; }
  std::optional<Screen> shownScreen() const { return reels.shown(); }

protected:
  ReelGamePage(PageHost& host, GameProperties& state, const GameSetup& setup);

  /// The steps of the win show for the screen that the reels have stopped on.
  virtual WinShow::Actions winActions() = 0;

  /// Lets a cell celebrate, given the label of the last action that marks it.
  virtual void playWinLabel(int cell, const std::string& label);

  /// Pays for the spin. Returns false if it cannot be played.
  virtual bool beginSpin();

  /// Called once the outcome is drawn.
  virtual void stopReels();
  virtual StopSounds stopScrollingSounds() const { return {}; }
  virtual bool keepsSoundsAtStop(bool /*hasActions*/) const { return false; }
  virtual void afterWinShow(bool hadActions);

  void onControl(int index) override;
  void startScrolling();

  /// Lets the player take or gamble the win. Autoplay takes it at once.
  void offerWin();

  Cabinet cabinet;
  GameProperties& game;
  Console console{cabinet};
  LineDisplay lineDisplay{cabinet};
  Reels reels{cabinet};
  WinShow winShow{cabinet, console, lineDisplay};
  AutoPlay autoPlay{cabinet, [this] { startScrolling(); }};

private:
  void onControlWhenReady(int index);
  void onSpinTouch(const platform::Touch& touch);
  void stopScrolling();
  void markWinningCells(const WinShow::Actions& actions);
  void takeWin();
  void finishGame();

  BetSelector bets{cabinet, lineDisplay};
  GambleRound gambleRound{cabinet, console, [this] { takeWin(); }};
  InfoPages infoPages{cabinet};
  std::optional<double> startTouchY;
};

}  // namespace casino

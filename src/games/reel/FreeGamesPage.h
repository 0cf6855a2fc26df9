#pragma once

#include "games/reel/ReelGamePage.h"

namespace casino {

/// The sounds and waits of a game's free-games messages.
struct FreeGamesSetup {
  struct Fanfare {
    const char* sound = nullptr;
    Millis wait = 0;
  };

  Fanfare award = {};
  Fanfare added = {};  ///< More games, won during a series.
  Fanfare end;

  /// Loops through the free spins in place of the reel sound, if there is any.
  const char* music = nullptr;
};

/// The cycle of a game with free games: award message, a wait for any press, spins that start
/// themselves, end message, and then the total as one win.
class FreeGamesPage : public ReelGamePage {
protected:
  FreeGamesPage(PageHost& host, GameProperties& state, const GameSetup& setup,
                const FreeGamesSetup& freeGamesSetup)
      : ReelGamePage(host, state, setup), bonus(freeGamesSetup) {}

  /// Follows the win show of a spin that awards, and leads to `waitBonus`.
  virtual void showBonusWin();
  virtual void waitBonus();

  /// Starts the sounds of a free spin, and whatever else goes with it.
  virtual void beginFreeSpin();

  // The pictures of the two messages. Usually they are frames of the overlay.
  virtual void showAwardMessage();
  virtual void hideAwardMessage() { overlay().setVisible(false); }
  virtual void showEndMessage();
  virtual void hideEndMessage() { overlay().setVisible(false); }

  /// Takes the input away, and begins a message with its sound.
  void announceAward(const FreeGamesSetup::Fanfare& fanfare);
  void showFreeGamesPrompt() const;

  /// False from the award to the first free spin, so also for the awarding screen.
  bool isInFreeSpins() const { return game.freeGame > 0; }

  Clip& overlay() const { return art.clip("main_bonus_message_mc"); }
  platform::Node& banner() const { return art.node("red_bonus_message_mc"); }

  const FreeGamesSetup bonus;

private:
  enum OverlayFrame { AwardFrame = 1, EndFrame, AddedFrame };

  void onControl(int index) final;
  bool beginSpin() final;
  void afterWinShow(bool hadActions) final;

  void startBonus();
  void endBonus();
  void hideBonus();
  Clip& showOverlay(OverlayFrame frame) const;
};

}  // namespace casino

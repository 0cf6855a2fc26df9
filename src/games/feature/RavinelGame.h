/*
 * Declares the page that adds rowing pirates, sharks and chests to the common course of free
 * games.
 */
#pragma once

#include "games/feature/ChestSequence.h"
#include "games/reel/FreeGamesPage.h"

namespace casino {

/// The pirate game.
class RavinelGame final : public FreeGamesPage {
public:
  explicit RavinelGame(PageHost& host);

private:
  WinShow::Actions winActions() override;
  void stopReels() override;
  StopSounds stopScrollingSounds() const override;
  // A free spin with nothing to show lets its music run on into the next, where beginFreeSpin
  // finds it still playing.
  bool keepsSoundsAtStop(bool hasActions) const override { return isInFreeSpins() && !hasActions; }
  void beginFreeSpin() override;
  void showBonusWin() override;
  void hideEndMessage() override;

  WinAction shipAction(int shipRow);
  WinAction sharkAction(int cell);
  WinShow::Actions lineActions();

  // The same properties the base was given, with their Ravinel type for the crew and the chests.
  const RavinelProperties& state;
  PirateFigures figures{cabinet};
  // Built from figures, so it has to be declared after it.
  ChestSequence chests{cabinet, winShow, figures};
  SoundManager::Key bonusMusicID = SoundManager::noSound;
};

}  // namespace casino

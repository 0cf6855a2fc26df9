/*
 * Declares a single page class that plays either expanding-symbol game, depending on the skin it
 * is given.
 */
#pragma once

#include "games/expanding/ExpandingSkin.h"
#include "games/expanding/Expansion.h"

namespace casino {

/// The one body of `VendrelGame` and `PondiroGame`.
class ExpandingPage final : public FreeGamesPage {
public:
  ExpandingPage(PageHost& host, const ExpandingSkin& skin);

private:
  WinShow::Actions winActions() override;
  void playWinLabel(int cell, const std::string& label) override;
  StopSounds stopScrollingSounds() const override;
  bool keepsSoundsAtStop(bool /*hasActions*/) const override { return isInFreeSpins(); }
  void showBonusWin() override;
  void waitBonus() override;
  void hideEndMessage() override;

  // The same object that the base class receives, kept here under its own type and only read.
  const ExpandingProperties& state;
  const char* stopSoundKey;
  Expansion expansion;
  // The page knows just the interface; the skin's factory picks the class.
  std::unique_ptr<SymbolReveal> bonusSymbolReveal;
};

}  // namespace casino

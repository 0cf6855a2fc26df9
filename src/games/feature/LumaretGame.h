#pragma once

#include "games/reel/FreeGamesPage.h"

namespace casino {

/// The game of the three lanterns.
class LumaretGame final : public FreeGamesPage {
public:
  explicit LumaretGame(PageHost& host);

private:
  WinShow::Actions winActions() override;
  void playWinLabel(int cell, const std::string& label) override;
  StopSounds stopScrollingSounds() const override;
};

}  // namespace casino

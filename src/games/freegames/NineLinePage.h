/*
 * Runs the shared free-games cycle with the sounds, win actions and messages that a skin selects.
 */
#pragma once

#include "games/freegames/NineLineSkin.h"

namespace casino {

/// The one body of `MirdaneGame`, `BrimseyGame` and `GorvexGame`.
class NineLinePage final : public FreeGamesPage {
public:
  NineLinePage(PageHost& host, const NineLineSkin& gameSkin);

private:
  WinShow::Actions winActions() override;
  StopSounds stopScrollingSounds() const override;
  bool keepsSoundsAtStop(bool hasActions) const override;
  void showAwardMessage() override;
  // Called after the series counters are reset, so the result has to come from `paid()`.
  void showEndMessage() override;

  Clip& runningTotalBox() const { return art.clip("win_bonus_message_mc"); }

  const NineLineSkin skin;
};

}  // namespace casino

#pragma once

#include "games/reel/FreeGamesPage.h"

namespace casino {

/// The game of the Vorlick. It has no overlay: its scene changes for the free games instead.
class TollamarGame final : public FreeGamesPage {
public:
  explicit TollamarGame(PageHost& host);

private:
  WinShow::Actions winActions() override;
  bool keepsSoundsAtStop(bool /*hasActions*/) const override { return isInFreeSpins(); }
  void beginFreeSpin() override;
  void showAwardMessage() override;
  void hideAwardMessage() override {}
  void showEndMessage() override { console.showMessage(MessageFreeGamesEnd); }
  void hideEndMessage() override;

  WinAction vorlickAction(int cell);
};

}  // namespace casino

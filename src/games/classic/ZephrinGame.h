#pragma once

#include "games/reel/ReelGamePage.h"

namespace casino {

/// The three-reel game. It has no info pages: its pays stand beside the reels.
class ZephrinGame final : public ReelGamePage {
public:
  explicit ZephrinGame(PageHost& host);

private:
  WinShow::Actions winActions() override;
  void playWinLabel(int /*cell*/, const std::string& /*label*/) override {}
  void onControl(int index) override;

  WinAction fieldAction(Money win);
  void showPays() const;
};

}  // namespace casino

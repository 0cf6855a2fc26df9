#pragma once

#include "games/reel/ReelGamePage.h"

namespace casino {

/// The five-reel classic game.
class OskaloGame final : public ReelGamePage {
public:
  explicit OskaloGame(PageHost& host);

private:
  WinShow::Actions winActions() override;
};

}  // namespace casino

#pragma once

#include "games/expanding/SymbolReveal.h"

namespace casino {

/// Vendrel's reveal: the overlay opens, flickers through the symbols and stops on the drawn one,
/// whose panel then moves aside.
class FlickerReveal final : public SymbolReveal {
public:
  explicit FlickerReveal(Cabinet& owner);

  void start(Millis delay, const Choice& choice, Task done) override;
  void hide() override { panel.setVisible(false); }

private:
  void showBonusMessageBox();
  void bonusSelectSymbol(int flickersLeft);
  void showChosenSymbol();
  void bonusShowSymbol();

  IntervalsHolder& timers;
  Clip& overlay;
  Clip& background;
  Clip& message;
  Clip& panel;
  Choice chosen{};
  Task onDone;
};

}  // namespace casino

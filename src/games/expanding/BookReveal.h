#pragma once

#include "games/expanding/SymbolReveal.h"

namespace casino {

/// Pondiro's reveal: a book rises, opens, leafs through the symbols to the drawn one, and moves
/// aside.
class BookReveal final : public SymbolReveal {
public:
  explicit BookReveal(Cabinet& owner);

  void start(Millis delay, const Choice& choice, Task done) override;
  void hide() override;

private:
  void openBook();
  void leafThroughSymbols();
  void selectSymbol();

  IntervalsHolder& timers;
  Clip& overlay;
  Clip& book;
  Clip& backgroundTop;
  Choice chosen{};
  Task onDone;
};

}  // namespace casino

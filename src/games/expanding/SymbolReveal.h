#pragma once

#include "games/expanding/ExpandingProperties.h"
#include "games/reel/Cabinet.h"

namespace casino {

/// Presents the symbol that has been drawn for a series, and keeps it in sight until the end.
class SymbolReveal {
public:
  /// What there is to show.
  struct Choice {
    Symbol symbol;
    std::string payments;
  };

  virtual ~SymbolReveal() = default;

  /// Begins after the delay, and calls `done` when the free games may start.
  virtual void start(Millis delay, const Choice& choice, Task done) = 0;
  virtual void hide() = 0;
};

}  // namespace casino

#pragma once

#include "games/expanding/ExpandingRules.h"
#include "games/reel/GameProperties.h"

namespace casino {

class ExpandingProperties final : public GameProperties {
public:
  explicit ExpandingProperties(Task onSave)
      : GameProperties(std::move(onSave), mostLines, expanding::getRandomNullSlots(noSymbol)) {}

  Symbol getFiller(SymbolSet excluded, int /*reel*/) const override {
    return expanding::getRandomSlot(excluded);
  }

  void endSeries() override {
    GameProperties::endSeries();
    bonusSymbol = noSymbol;
  }

  /// The symbol that expands on the screen shown. On the awarding spin it does not yet.
  Symbol expandingSymbol() const { return freeGame > 0 ? bonusSymbol : noSymbol; }

  /// Drawn at the first award of a series, and kept to its end.
  Symbol bonusSymbol = noSymbol;

private:
  Outcome drawOutcome(const Spin& spin) override {
    const Outcome outcome = expanding::drawOutcome(spin, bonusSymbol);
    if (outcome.freeGamesAwarded > 0 && !spin.isFree()) {
      bonusSymbol = expanding::getRandomBonusSymbol();
    }
    return outcome;
  }
};

using VendrelProperties = ExpandingProperties;
using PondiroProperties = ExpandingProperties;

}  // namespace casino

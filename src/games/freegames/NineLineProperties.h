/*
 * Joins the kept state of a game to the nine-line rules, starting from a losing screen.
 */
#pragma once

#include "games/freegames/NineLineRules.h"
#include "games/reel/GameProperties.h"

namespace casino {

class NineLineProperties final : public GameProperties {
public:
  explicit NineLineProperties(Task onSave)
      : GameProperties(std::move(onSave), mostLines, nine_line::getRandomNullSlots()) {}

  Symbol getFiller(SymbolSet excluded, int /*reel*/) const override {
    // `freeGames` is the inherited series count, not the constant 15, so passing symbols bring
    // more bonuses once a series runs.
    return nine_line::getRandomSlot(excluded, freeGames);
  }

private:
  Outcome drawOutcome(const Spin& spin) override { return nine_line::drawOutcome(spin); }
};

using MirdaneProperties = NineLineProperties;
using BrimseyProperties = NineLineProperties;
using GorvexProperties = NineLineProperties;

}  // namespace casino

/*
 * Connects the rules of three games to their saved state. Each class supplies a losing screen to
 * begin with, filler symbols and the draw of an outcome. The Ravinel class also carries its
 * pirates from one free game to the next and keeps the chests of the latest draw.
 */
#pragma once

#include "games/feature/LumaretRules.h"
#include "games/feature/RavinelRules.h"
#include "games/feature/TollamarRules.h"
#include "games/reel/GameProperties.h"

namespace casino {

class TollamarProperties final : public GameProperties {
public:
  explicit TollamarProperties(Task onSave)
      : GameProperties(std::move(onSave), mostLines, tollamar::getRandomNullSlots()) {}

  Symbol getFiller(SymbolSet excluded, int reel) const override {
    return tollamar::getRandomSlot(excluded, reel);
  }

private:
  Outcome drawOutcome(const Spin& spin) override { return tollamar::drawOutcome(spin); }
};

class LumaretProperties final : public GameProperties {
public:
  explicit LumaretProperties(Task onSave)
      : GameProperties(std::move(onSave), mostLines, lumaret::getRandomNullSlots()) {}

  Symbol getFiller(SymbolSet excluded, int reel) const override {
    // The rules are told whether a free game is on, as the filler may depend on it.
    return lumaret::getRandomSlot(excluded, reel, freeGame > 0);
  }

private:
  Outcome drawOutcome(const Spin& spin) override { return lumaret::drawOutcome(spin); }
};

class RavinelProperties final : public GameProperties {
public:
  explicit RavinelProperties(Task onSave)
      : GameProperties(std::move(onSave), mostLines, ravinel::getRandomNullSlots()) {}

  Symbol getFiller(SymbolSet excluded, int reel) const override {
    return ravinel::getRandomSlot(excluded, reel, freeGame > 0);
  }

  void endSeries() override {
    GameProperties::endSeries();
    // Cleared with the series, so the next one does not inherit its pirates.
    pirates = ravinel::noPirates;
  }

  /// The pirates that count on the current screen.
  ravinel::Crew crew() const { return freeGame > 0 ? ravinel::Crew(pirates) : std::nullopt; }

  ravinel::ChestFinds chests;
  ravinel::Pirates pirates = ravinel::noPirates;

private:
  Outcome drawOutcome(const Spin& spin) override {
    // The walk needs the screen of the spin before, so it comes ahead of the new draw. The crew is
    // read after it and so holds the new places.
    if (spin.isFree()) pirates = ravinel::walk(pirates, slots);
    const ravinel::ChestOutcome outcome = ravinel::drawOutcome(spin, crew());
    // The caller receives a plain Outcome, so the chests are kept here first.
    chests = outcome.chests;
    return outcome;
  }
};

}  // namespace casino

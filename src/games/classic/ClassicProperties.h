/*
 * Ties two classic rule sets to the common game state: each class passes a first screen from its
 * own namespace to the base, and takes fillers and outcomes from that same namespace.
 */
#pragma once

#include "games/classic/OskaloRules.h"
#include "games/classic/ZephrinRules.h"
#include "games/reel/GameProperties.h"

namespace casino {

/// The classic games always play their five lines.
class ClassicProperties : public GameProperties {
public:
  // The count is ignored, and no derived game can change that.
  void setLines(int /*count*/) final {}

protected:
  ClassicProperties(Task onSave, const Screen& firstScreen)
      : GameProperties(std::move(onSave), classicLines, firstScreen) {}
};

class ZephrinProperties final : public ClassicProperties {
public:
  explicit ZephrinProperties(Task onSave)
      : ClassicProperties(std::move(onSave), zephrin::getRandomNullSlots()) {}

  // The reel does not matter here, as the rules draw a filler from the exclusions alone.
  Symbol getFiller(SymbolSet excluded, int /*reel*/) const override {
    return zephrin::getRandomSlot(excluded);
  }

private:
  // The override is private, so calls come through the base class.
  Outcome drawOutcome(const Spin& spin) override { return zephrin::drawOutcome(spin); }
};

class OskaloProperties final : public ClassicProperties {
public:
  explicit OskaloProperties(Task onSave)
      : ClassicProperties(std::move(onSave), oskalo::getRandomNullSlots()) {}

  Symbol getFiller(SymbolSet excluded, int /*reel*/) const override {
    return oskalo::getRandomSlot(excluded);
  }

private:
  Outcome drawOutcome(const Spin& spin) override { return oskalo::drawOutcome(spin); }
};

}  // namespace casino

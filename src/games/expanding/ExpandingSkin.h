/*
 * Holds the constant data that turns one page class into either of two games. Sounds and waits are
 * plain values, while a member pointer picks the saved state and a function pointer builds the
 * reveal.
 */
#pragma once

#include "games/expanding/BookReveal.h"
#include "games/expanding/FlickerReveal.h"
#include "games/reel/FreeGamesPage.h"

namespace casino {

/// All that tells the two expanding-symbol games apart.
struct ExpandingSkin {
  const char* prefix;
  // Applied to the running terminal with .*, so a constant can point to state that exists only at
  // run time.
  ExpandingProperties Terminal::*properties;
  const char* stopSoundKey;
  const char* turnSound;
  const char* lineSound;

  /// The wait of a first award is the celebration before the reveal.
  FreeGamesSetup freeGames;
  std::unique_ptr<SymbolReveal> (*makeReveal)(Cabinet&);
};

// Gives each reveal class a factory of the same signature, which fits the skin's field. The class
// must derive from SymbolReveal and take a Cabinet.
template <typename Reveal>
std::unique_ptr<SymbolReveal> makeReveal(Cabinet& cabinet) {
  return std::make_unique<Reveal>(cabinet);
}

constexpr ExpandingSkin vendrelSkin{
    .prefix = "Vendrel",
    .properties = &Terminal::vendrelProperties,
    .stopSoundKey = "VnBonusSlot",
    .turnSound = "SoundVnBonusTransformSlot",
    .lineSound = "SoundVnBonusLineWin",
    .freeGames = {.award = {"SoundVnBonusInit", 10'500},
                  .added = {"SoundVnBonusStart", 2500},
                  .end = {"SoundVnBonusEnd", 6400},
                  .music = "SoundVnBonusBackground"},
    .makeReveal = makeReveal<FlickerReveal>,
};

// The waits equal those of the other skin; the names, the properties and the reveal differ.
constexpr ExpandingSkin pondiroSkin{
    .prefix = "Pondiro",
    .properties = &Terminal::pondiroProperties,
    .stopSoundKey = "PDBonusSlot",
    .turnSound = "SoundPDBonusTransformSlot",
    .lineSound = "SoundPDBonusLineWin",
    .freeGames = {.award = {"SoundPDBonusInit", 10'500},
                  .added = {"SoundPDBonusStart", 2500},
                  .end = {"SoundPDBonusEnd", 6400},
                  .music = "SoundPDBonusBackground"},
    .makeReveal = makeReveal<BookReveal>,
};

}  // namespace casino

/*
 * Describes each nine-line game as a compile-time constant from which its page is built. Odds and
 * pays are not part of a skin, since the games share them. The sounds and waits feed the
 * free-games cycle.
 */
#pragma once

#include "games/reel/FreeGamesPage.h"

namespace casino {

/// All that tells the three nine-line games apart.
struct NineLineSkin {
  const char* prefix;
  // A pointer to member, so a constant can name its game's state before any terminal exists.
  NineLineProperties Terminal::*properties;
  const char* stopSoundKey;
  FreeGamesSetup freeGames;
  bool doublePayTexts = false;

  /// The running-total box starts with the awarding spin's win, and not with its last text.
  bool bannerWinAtAward = false;
};

// Without `music` the reel sound loops through the free spins, and no background sound starts.
constexpr NineLineSkin mirdaneSkin{
    .prefix = "Mirdane",
    .properties = &Terminal::mirdaneProperties,
    .stopSoundKey = "MDBonusSlot",
    .freeGames = {.award = {"SoundMDBonusStart", 6100},
                  .added = {"SoundMDBonusAdd", 2000},
                  .end = {"SoundMDBonusEnd", 3500}},
};

// More games won during a series replay the opening fanfare, with the same wait of 5700.
constexpr NineLineSkin brimseySkin{
    .prefix = "Brimsey",
    .properties = &Terminal::brimseyProperties,
    .stopSoundKey = "BMYBonusSlot",
    .freeGames = {.award = {"SoundBMYBonusStart", 5700},
                  .added = {"SoundBMYBonusStart", 5700},
                  .end = {"SoundBMYBonusEnd", 3800},
                  .music = "SoundBMYBonusGame"},
    .doublePayTexts = true,
};

constexpr NineLineSkin gorvexSkin{
    .prefix = "Gorvex",
    .properties = &Terminal::gorvexProperties,
    .stopSoundKey = "GXBonusSlot",
    .freeGames = {.award = {"SoundGXBonusStart", 5700},
                  .added = {"SoundGXBonusStart", 5700},
                  .end = {"SoundGXBonusEnd", 3800},
                  .music = "SoundGXBonusGame"},
    .doublePayTexts = true,
    .bannerWinAtAward = true,
};

}  // namespace casino

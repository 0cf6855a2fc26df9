/*
 * Ties the Lumaret rules to the free games page: how lanterns look, which steps show a win and
 * which sounds the stopping reels make. A lantern's label depends on whether free games are
 * running, so dressing it at rest and playing its win both go through bonusFrameLabel with the
 * page's live properties.
 */
#include "games/feature/LumaretGame.h"

namespace casino {

using namespace lumaret;

namespace {

/// Each of the three lanterns has four labels: idle and winning, then both again as a wild.
std::string bonusFrameLabel(int reel, const GameProperties& game, bool winning) {
  // Lanterns land on reels 0, 2 and 4, so reel / 2 numbers them 0 to 2. A winning lantern on reel
  // 2 during free games gives 4 + 3 + 1, hence "f8".
  return "f" + std::to_string(4 * (reel / 2) + (game.freeGame > 0 ? 3 : 1) + (winning ? 1 : 0));
}

GameSetup setupOf(const GameProperties& game) {
  // The properties are captured by reference, so dressing a symbol reads freeGame as it stands
  // then. They must outlive the page.
  return {.prefix = "Lumaret",
          .payTable = payTable,
          .dressSymbol = [&game](Clip& look, Symbol symbol, int reel) {
            if (symbol == bonusSlotIndex) look.gotoAndStop(bonusFrameLabel(reel, game, false));
          }};
}

}  // namespace

LumaretGame::LumaretGame(PageHost& host)
    : FreeGamesPage(host, host.terminal().lumaretProperties,
                    setupOf(host.terminal().lumaretProperties),
                    {.award = {"SoundLBonusStart", 4700},
                     .added = {"SoundLBonusStart", 4700},
                     .end = {"SoundLBonusEnd", 9100}}) {}

WinShow::Actions LumaretGame::winActions() {
  WinShow::Actions actions = winShow.lineActions(lineRules, withWilds(game.slots, isInFreeSpins()));
  // The award step carries no win of its own and asks for no waiting time.
  if (game.lastSpinAwarded) {
    const auto show = [this] {
      winShow.announce("BONUS PAYS", 0);
      return Millis{0};
    };
    actions.push_back({.cells = game.slots.cellsWith(bonusSlotIndex), .show = show});
  }
  return actions;
}

void LumaretGame::playWinLabel(int cell, const std::string& label) {
  const bool isLantern = game.slots.cells[cell] == bonusSlotIndex;
  FreeGamesPage::playWinLabel(cell, isLantern ? bonusFrameLabel(reelOf(cell), game, true) : label);
}

StopSounds LumaretGame::stopScrollingSounds() const {
  // Only an unbroken chain of lanterns from the first reel can still award.
  StopSounds sounds;
  // With lanterns on reels 0 and 4 only, the loop ends at reel 2 and just the first one sounds.
  for (int reel = 0; reel < mostReels && game.slots.rowWith(bonusSlotIndex, reel); reel += 2) {
    sounds[reel] = reel == mostReels - 1 ? "LBonusSlotLast" : "LBonusSlot";
  }
  return sounds;
}

}  // namespace casino

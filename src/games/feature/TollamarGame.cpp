/*
 * Shows Tollamar wins and switches the scene for the free games. The Vorlick gets a step whenever
 * it lands on its reel: a wink in a staked spin, one of three shows in a free one. The award
 * message brings in the free games scene and hideEndMessage restores the base one, so the two must
 * stay paired.
 */
#include "games/feature/TollamarGame.h"

#include "page/Playback.h"
#include "support/SoundManager.h"

namespace casino {

using namespace tollamar;

namespace {

enum SceneFrame { BaseGameScene = 1, FreeGamesScene };

/// By mode: the wink, then the three doubling shows.
constexpr std::array<Combination, 4> vorlickShows{
    {{90, "TLWink"}, {8800, "TLBonusType1"}, {3700, "TLBonusType2"}, {7300, "TLBonusType3"}}};

}  // namespace

TollamarGame::TollamarGame(PageHost& host)
    : FreeGamesPage(
          host, host.terminal().tollamarProperties,
          {.prefix = "Tollamar", .payTable = payTable, .paysTimesLines = {bonusSlotIndex}},
          {.award = {"SoundTLBonusStart", 3500}, .end = {"SoundTLBonusEnd", 6500}}) {}

WinShow::Actions TollamarGame::winActions() {
  WinShow::Actions actions = winShow.lineActions(lineRules, game.slots);
  // Only the unbroken run from the first reel pays, so a bonus symbol beyond a gap is not marked.
  winShow.addScatterAction(actions, bonusSlotIndex, bonusRun(game.slots), 1, combs::win0);
  if (const auto row = game.slots.rowWith(vorlickSlotIndex, vorlickReel)) {
    actions.push_back(vorlickAction(cellAt(vorlickReel, *row)));
  }
  return actions;
}

WinAction TollamarGame::vorlickAction(int cell) {
  // The draw picks only which show is played and has no effect on the pay. It is made once,
  // outside the lambda, so showing the step again repeats the same show.
  const int mode = isInFreeSpins() ? Common::randRange(1, 3) : 0;
  // The total is doubled already, so half of it is what the doubling added.
  const Money win = mode > 0 ? game.paid() / 2 : 0;
  const auto show = [=, this] {
    winShow.announce(mode > 0 ? "VORLICK BONUS PAYS" : "", win);
    Clip& vorlick = reels.lookAt(cell);
    vorlick.parent()->raise();  // Its shows reach over the neighbouring cells.
    // Labels count from 1 and modes from 0, so the wink is "f1" and the third show "f4".
    vorlick.gotoAndPlay("f" + std::to_string(mode + 1));
    return WinShow::celebrate(vorlickShows[mode], win);
  };
  return {.win = win, .show = show};
}

void TollamarGame::beginFreeSpin() {
  SoundManager::loopAlone("SoundTLBonusReeling");
}

void TollamarGame::showAwardMessage() {
  banner().setVisible(true);
  replay(art.clip("red_bonus_message_mc.award_mc"));
  art.clip("background_mc.top_mc").gotoAndStop(FreeGamesScene);
}

void TollamarGame::hideEndMessage() {
  banner().setVisible(false);
  art.clip("background_mc.top_mc").gotoAndStop(BaseGameScene);
}

}  // namespace casino

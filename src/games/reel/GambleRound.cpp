/*
 * Runs the gamble on a waiting win in a panel of its own. `showGamble` builds the panel and slides
 * it in, `offerCard` opens each round, and `selectGamble` settles it, leaving
 * `continueGambleResult` to a timer. That step offers another card, takes the win or closes the
 * panel after a loss. `table` needs the panel, so it may be called only between `showGamble` and
 * `removePanel`.
 */
#include "games/reel/GambleRound.h"

#include "games/reel/Slide.h"
#include "support/SoundManager.h"

namespace casino {

void GambleRound::showGamble() {
  cabinet.setGameStatus(GameStatus::Busy);
  cabinet.block("ShowGamble");
  console.showText("");

  gambleMc =
      &cabinet.art.clip("gamble_layer_mc").addChild(cabinet.holder.clips().make("GameGamble"));
  table().showOffer();
  table().showAmounts(cabinet.game.paid());
  table().card().setVisible(false);
  for (int index = control::firstPick; const Pick pick : allPicks) {
    // Each handler keeps its own copy of the index, 12 for the first pick up to 17, and reports a
    // click as that control.
    gambleMc->node(buttonName(pick)).onClick([this, index = index++] {
      cabinet.input.ctrlInput(index);
    });
  }

  SoundManager::playAlone("SoundShowGamble");
  slideIn(cabinet.timers, "ShowGambleAnimation", *gambleMc, {gambleMc->width(), 0}, [this] {
    offerCard();
    cabinet.unblock("ShowGamble");
  });
}

void GambleRound::selectGamble(Pick pick) {
  cabinet.setGameStatus(GameStatus::Busy);
  SoundManager::removeAllSounds();
  cabinet.block("GambleSelectCard");
  console.showText("");

  GameProperties& game = cabinet.game;
  ++game.gamble;
  const int multiplier = multiplierOf(pick);
  // The result is settled before the card is drawn for it. A sum that is not covered loses without
  // a roll; a percentage of 80 rolls against 40 on a colour and 20 on a suit.
  const bool won = cabinet.terminal.covers(game.paid() * multiplier) &&
                   rollsBelow(cabinet.terminal.percentage / multiplier);
  table().showResult(pick, drawCard(pick, won));
  // The new sum replaces the old one, so the next step stakes all of it.
  game.setPaid(won ? game.paid() * multiplier : 0);
  table().showAmounts(game.paid());
  if (won) {
    console.showWin(game.paid());
    SoundManager::initSimpleSound("SoundGambleWin" + std::to_string(game.gamble));
  } else {
    console.clearWin();
  }
  cabinet.timers.addTimeout("ContinueGamble", waitContinueGambleTimeout,
                            [this, won] { continueGambleResult(won); });
}

void GambleRound::takeGambleWin() {
  removePanel();
  takeWin();
}

CardTable GambleRound::table() const {
  return {*gambleMc, cabinet.game.gambleIcons, "gamble_win_txt"};
}

void GambleRound::offerCard() {
  console.showMessage(MessageGamblePrompt);
  table().showOffer();
  table().card().setVisible(true);
  SoundManager::loopAlone("SoundChangeCard");
  cabinet.setGameStatus(GameStatus::GambleWait);
}

void GambleRound::continueGambleResult(bool won) {
  if (!won) {
    console.showMessage(MessageAfterGamble);
    removePanel();
    cabinet.setGameStatus(GameStatus::Ready);
  } else if (cabinet.game.gamble == mostSteps) {
    // The fifth win in a row is taken unasked; 10 credits doubled each time have become 320 by
    // then.
    takeGambleWin();
  } else {
    offerCard();
  }
  cabinet.unblock("GambleSelectCard");
}

void GambleRound::removePanel() {
  gambleMc->parent()->removeChild(*gambleMc);
  gambleMc = nullptr;
}

}  // namespace casino

/*
 * Plays the reveal as a chain in which each step sets up the next, by a timer or by the book
 * reaching a frame. The choice and the finishing task wait in members until selectSymbol, so a new
 * start before then would replace both.
 */
#include "games/expanding/BookReveal.h"

#include "page/Playback.h"
#include "support/SoundManager.h"

namespace casino {
namespace {

// The book rests here while the symbols change, and selectSymbol plays on from the next frame.
constexpr int bookOpenedFrame = 50;
constexpr Millis symbolAnimationTimeout = 4000;
constexpr Millis waitBonusTimeout = 2500;
constexpr int framesPerSmallSymbol = 3;

}  // namespace

BookReveal::BookReveal(Cabinet& owner)
    : timers(owner.timers),
      overlay(owner.art.clip("main_bonus_message_mc")),
      book(owner.art.clip("bonus_book_mc")),
      backgroundTop(owner.art.clip("background_mc.top_mc")) {}

void BookReveal::start(Millis delay, const Choice& choice, Task done) {
  chosen = choice;
  onDone = std::move(done);
  timers.addTimeout("PondiroOpenBook", delay, [this] { openBook(); });
}

void BookReveal::hide() {
  backgroundTop.gotoAndStop(1);
  book.setVisible(false);
}

void BookReveal::openBook() {
  SoundManager::initSimpleSound("SoundPDBonusBookOpen");
  overlay.clip("message_mc").resetTo(1);
  overlay.setVisible(true);
  backgroundTop.gotoAndPlay("f0");
  replay(book);
  stopOnFrame(book, bookOpenedFrame, [this] { leafThroughSymbols(); });
}

void BookReveal::leafThroughSymbols() {
  Clip& picture = book.clip("bonus_sym_mc");
  picture.gotoAndPlay(Common::randRange(1, picture.totalFrames()));
  SoundManager::initBackgroundSound("SoundPDBonusSymbolChange");
  timers.addTimeout("PondiroSelectSymbol", symbolAnimationTimeout, [this] { selectSymbol(); });
}

void BookReveal::selectSymbol() {
  SoundManager::playAlone("SoundPDBonusStart");
  // Frames count from 1 and symbols from 0. Symbol 4 is frame 5 of this picture, but frame 1 + 3 *
  // 4 = 13 of the small one.
  book.clip("bonus_sym_mc").gotoAndStop(1 + chosen.symbol);
  backgroundTop.gotoAndPlay("f2");
  book.gotoAndPlay(bookOpenedFrame + 1);
  book.clip("book_mc.bonus_sym_mc").gotoAndStop(1 + framesPerSmallSymbol * chosen.symbol);
  book.text("book_mc.book_txt").setText(chosen.payments);
  stopOnLastFrame(book, doNothing);
  // The timer runs beside the book's closing frames, so the free games wait for the time and not
  // for the clip.
  timers.addTimeout("PondiroWaitBonus", waitBonusTimeout, onDone);
}

}  // namespace casino

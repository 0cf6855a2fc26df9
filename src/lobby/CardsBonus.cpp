/*
 * Runs the card draw page as a small state machine: choose a draw, choose a card, then take the
 * win or gamble it, with a busy state while animations run. Clicks are sent to the input interface
 * as control indices and come back through onControl, which reads an index according to the state.
 * selectCard books the win at once, and currentWin keeps it out of the displayed balance until it
 * is taken.
 */
#include "lobby/CardsBonus.h"

#include <utility>

#include "lobby/BalanceText.h"
#include "lobby/FreeDraw.h"
#include "support/SoundManager.h"

namespace casino {
namespace {

constexpr int freeDraw = 0;
// A draw kind is a place in this list. It also indexes the multiplier table, and kind + 1 is the
// frame of both backgrounds.
constexpr std::array drawNames{"free", "bronze", "silver", "gold"};

// The states share their control indices.
constexpr int backControl = 0;
// Draw kind k reports as 3 + k, so gold is 6. In ChooseCard the same numbers stand for cards, so
// an index has a meaning only together with the state.
constexpr int firstDrawControl = 3;
constexpr int takeControl = 7;
constexpr int gambleControl = 8;
// The control that chooses the card at each position, row by row: position 1 answers to control
// 13. cardControls has to list the same sixteen.
constexpr std::array cardsButtonsIndexes{3, 13, 11, 1, 4, 14, 19, 9, 5, 15, 18, 8, 6, 16, 17, 7};

constexpr EnableVector drawControls{backControl, 3, 4, 5, 6};
constexpr EnableVector cardControls{backControl, 1,  3,  4,  5,  6,  7,  8, 9,
                                    11,          13, 14, 15, 16, 17, 18, 19};
constexpr EnableVector messageControls{takeControl, gambleControl};
// Indexed by status + 1, because Busy is -1. The order must follow the enum.
constexpr std::array controlsByStatus{EnableVector{}, drawControls, cardControls, messageControls};

constexpr Millis otherCardsTimeout = 500;
constexpr Millis showWinTimeout = 2000;
constexpr Millis hideMessageTimeout = 500;

std::string childOfDraw(int kind, const char* suffix) {
  return std::string(drawNames[kind]) + suffix;
}

}  // namespace

CardsBonus::CardsBonus(PageHost& host)
    : Page(host, "CardsBonus"),
      game(host.terminal().cardsBonusProperties),
      message(art.clip("message_mc")),
      cards(host, art.clip("cards_layer_mc")) {
  // Skips the free draw, whose label is set by showFreeDraw on each tick.
  for (int kind = freeDraw + 1; kind < std::ssize(drawNames); ++kind) {
    art.clip(childOfDraw(kind, "_lbl_mc")).gotoAndStop(2);
    art.clip("multipliers_mc")
        .text(childOfDraw(kind, "_txt"))
        .setNumber(Common::cardsBonusMultiplier[kind]);
  }
  holder.showCredits = [this] { showCredits(); };
  SyncTimer::sharedInstance().onTick = [this] { onTick(); };
  showCredits();
  // Fills freeTicketTime before setGameStatus below, so that the free button has the right look
  // from the start.
  onTick();
  wireButtons();
  listenToControls();
  setGameStatus(Status::ChooseDraw);
}

void CardsBonus::wireButtons() {
  art.node("back_btn_mc").onClick([this] { reportInState(Status::ChooseDraw, backControl); });
  for (int kind = 0; kind < std::ssize(drawNames); ++kind) {
    art.node(childOfDraw(kind, "_btn_mc")).onClick([this, kind] {
      reportInState(Status::ChooseDraw, firstDrawControl + kind);
    });
  }
  message.node("close_mc").onClick([this] { reportInState(Status::TakeOrGamble, takeControl); });
  message.node("double_mc").onClick([this] { reportInState(Status::TakeOrGamble, gambleControl); });
}

// Drops a click made in another state. Without the check, a draw button pressed while the cards
// lie open to choice would send 3 to 6 and choose a card.
void CardsBonus::reportInState(Status status, int index) {
  if (_gameStatus == status) holder.inputInterface().ctrlInput(index);
}

void CardsBonus::setGameStatus(Status status) {
  // Set first, because showUsableButtons reads it.
  _gameStatus = status;
  holder.inputInterface().setCtrlBtnsEnabled(controlsByStatus[static_cast<int>(status) + 1]);
  showUsableButtons();
}

void CardsBonus::showUsableButtons() {
  // Lit only while a press would be taken, as on every other page. The table and the row of
  // multipliers show which draw runs.
  const auto show = [this](Clip& button, Status reportsIn, int index, bool ready = true) {
    const EnableVector enabled = controlsByStatus[static_cast<int>(_gameStatus) + 1];
    const bool usable = ready && _gameStatus == reportsIn && enabled.allows(index);
    button.gotoAndStop(usable ? "on" : "off");
  };
  show(art.clip("back_btn_mc"), Status::ChooseDraw, backControl);
  for (int kind = 0; kind < std::ssize(drawNames); ++kind) {
    // The free draw must also be due. An unknown wait is an empty optional, which does not equal
    // 0, so the button stays off.
    show(art.clip(childOfDraw(kind, "_btn_mc")), Status::ChooseDraw, firstDrawControl + kind,
         kind != freeDraw || freeTicketTime == 0);
  }
  show(message.clip("close_mc"), Status::TakeOrGamble, takeControl);
  show(message.clip("double_mc"), Status::TakeOrGamble, gambleControl);
}

void CardsBonus::onControl(int index) {
  // Leaves the page from whatever state, although the button on the screen reports this control
  // only in ChooseDraw.
  if (index == backControl) return holder.initGameSelector();
  switch (_gameStatus) {
    case Status::ChooseDraw: return initTicket(index - firstDrawControl);
    case Status::ChooseCard:
      // Reverses cardsButtonsIndexes: control 11 gives position 2. An index outside the table
      // would give 16, which is no position.
      return selectCard(static_cast<int>(std::ranges::find(cardsButtonsIndexes, index) -
                                         cardsButtonsIndexes.begin()));
    case Status::TakeOrGamble:
      if (index == gambleControl)
        return holder.initGambleBonus(currentWin, FromPage::cardsBonusPage);
      return closeWinMessage();
    case Status::Busy: return;
  }
}

void CardsBonus::onTick() {
  freeTicketTime = waitForFreeDraw(game);
  showFreeDraw(art.clip("free_lbl_mc"), {.due = 2, .unknown = 4, .countdown = 3}, freeTicketTime);
  // The free draw can become due without a change of state, so the buttons are redrawn here too.
  showUsableButtons();
}

void CardsBonus::showCredits() {
  const Terminal& terminal = holder.terminal();
  // The win is held in game credits and is turned into account units before it is subtracted. With
  // 1255 units, no open win and a denomination of 10 the text is "125.5"; 1250 units read "125".
  const Money units = terminal.credits() - currentWin * terminal.denomination;
  std::string text = tenthsToString(units * 10 / terminal.denomination);
  if (text.ends_with(".0")) text.resize(text.size() - 2);
  art.text("balance_txt").setText(text);
}

void CardsBonus::showDrawKind(int kind) {
  art.clip("cards_background_mc").gotoAndStop(kind + 1);
  art.clip("multipliers_mc.background_mc").gotoAndStop(kind + 1);
}

void CardsBonus::initTicket(int kind) {
  if (kind == freeDraw && freeTicketTime != 0) return;
  currentTicketIndex = kind;
  setGameStatus(Status::Busy);
  InputInterface& input = holder.inputInterface();
  // Input stays blocked until the last card lies. The new state is set before the block is lifted,
  // so that input reopens with the card controls enabled.
  input.setCtrlBlocking("ShowCards", true);
  showDrawKind(kind);
  cards.deal([&input](int position) { input.ctrlInput(cardsButtonsIndexes[position]); },
             [this, &input] {
               setGameStatus(Status::ChooseCard);
               input.setCtrlBlocking("ShowCards", false);
             });
}

void CardsBonus::selectCard(int position) {
  // Comes first, so that a second press cannot choose another card.
  setGameStatus(Status::Busy);
  holder.inputInterface().setCtrlBlocking("SelectCard", true);
  if (currentTicketIndex == freeDraw) {
    const Seconds now = SyncTimer::sharedInstance().time();
    game.setLastFreeTicketTime(now);
    if (now <= 0) onTick();  // A clock without a time does not tick, and would leave the draw open.
  }
  const Money value = cards.valueAt(position);
  // Set before the account is credited, so that showCredits has the win to subtract as soon as the
  // credits contain it.
  currentWin = value * Common::cardsBonusMultiplier[currentTicketIndex];
  holder.terminal().addGameCredits(currentWin);

  cards.turnChosen(position, [this, position, value] {
    SoundManager::initSimpleSound("SoundWin1");
    IntervalsHolder& timers = holder.intervalsHolder();
    // Both delays run from the end of the turn: the other cards open after 500 ms and the message
    // follows 1500 ms later.
    timers.addTimeout("ShowOtherCards", otherCardsTimeout,
                      [this, position] { cards.showOtherCards(position); });
    timers.addTimeout("ShowWin", showWinTimeout, [this, value] { showWin(value); });
  });
}

void CardsBonus::showWin(Money cardValue) {
  std::string text = std::to_string(currentWin);
  // A card of 300 with a multiplier of 2 reads "300 x 2 = 600"; a free draw shows the win alone.
  if (currentTicketIndex != freeDraw) {
    text = std::to_string(cardValue) + " x " +
           std::to_string(Common::cardsBonusMultiplier[currentTicketIndex]) + " = " + text;
  }
  message.text("win_txt").setText(text);
  message.setVisible(true);
  setGameStatus(Status::TakeOrGamble);
  SoundManager::initSimpleSound("SoundWin1");
  holder.inputInterface().setCtrlBlocking("SelectCard", false);
}

void CardsBonus::closeWinMessage() {
  setGameStatus(Status::Busy);
  // Only the display changes here. With 2000 game credits and a win of 500, the balance counts
  // from 1500 to 2000 while the message counts from 500 to 0.
  const Money win = std::exchange(currentWin, 0);
  const auto show = [this, win](Money counted) {
    art.text("balance_txt").setNumber(holder.terminal().gameCredits() - win + counted);
    message.text("win_txt").setNumber(win - counted);
  };
  countUpBalance(holder, "CardsBonusTakeWin", win, show, [this] {
    message.text("win_txt").setNumber(0);
    holder.intervalsHolder().addTimeout("CardsBonusHideWinMessage", hideMessageTimeout,
                                        [this] { hideWinMessage(); });
  });
}

void CardsBonus::hideWinMessage() {
  setGameStatus(Status::ChooseDraw);
  message.setVisible(false);
  showDrawKind(freeDraw);
  // Needed before the next draw: deal adds cards only until sixteen are held, so leftover cards
  // would take the place of new ones.
  cards.clear();
}

}  // namespace casino

/*
 * Writes balance, message and win texts into the page's clips. The constructor restores what the
 * game state still holds, then gives the host callbacks for credits, currency and denomination,
 * which read the terminal afresh at each call.
 */
#include "games/reel/Console.h"

namespace casino {

Console::Console(Cabinet& owner) : cabinet(owner), art(owner.art) {
  art.clip("level_mc").gotoAndStop("3");
  if (cabinet.game.paid() > 0) showPaid(cabinet.game.paid());
  showIdleMessage();

  PageHost& holder = cabinet.holder;
  // All three are set before the first is called, because `showDenomination` reaches `showCredits`
  // through the holder.
  holder.showCredits = [this] { showCredits(); };
  holder.showCurrency = [this] { showCurrency(); };
  holder.showDenomination = [this] { showDenomination(); };
  holder.showCredits();
  holder.showCurrency();
  holder.showDenomination();
}

void Console::showText(const std::string& text) const {
  showMessage(MessageText);
  message().text("message_txt").setText(text);
}

void Console::showIdleMessage() const {
  if (cabinet.terminal.credits() == 0) return showMessage(MessageNoCredits);
  showMessage(cabinet.game.gamble > 0 ? MessageAfterGamble : MessageReady);
}

void Console::showAction(const std::string& caption, const std::string& amount) const {
  art.text("win_action_type_txt").setText(caption);
  art.text("win_action_paid_txt").setText(amount);
}

void Console::showCredits() const {
  showBalance(cabinet.terminal.gameCredits());
  // Replaces the no-credits message alone, so a change of balance leaves other prompts standing.
  if (cabinet.terminal.credits() > 0 && message().currentFrame() == MessageNoCredits) {
    showMessage(MessageReady);
  }
}

void Console::showCurrency() const {
  art.clip("currency_mc").gotoAndStop(cabinet.terminal.currencyId);
}

void Console::showDenomination() const {
  art.text("denomination_txt").setNumber(cabinet.terminal.denomination / 10);
  // The balance is shown in game credits, whose worth follows the denomination, so it is written
  // again.
  cabinet.holder.showCredits();
}

}  // namespace casino

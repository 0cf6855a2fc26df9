#pragma once

#include "games/reel/Cabinet.h"

namespace casino {

/// The frames of `message_mc`.
enum Message {
  MessageText = 1,
  MessageReady = 2,
  MessageNoCredits = 3,
  MessageTakeOrGamble = 4,
  MessageAfterGamble = 5,
  MessageFreeGames = 7,
  MessageGamblePrompt = 8,
  MessageFreeGamesEnd = 9,
};

/// The texts under the reels: balance, message and win.
class Console {
public:
  /// Shows what the last visit left, and installs the host's display callbacks.
  explicit Console(Cabinet& owner);

  Clip& message() const { return art.clip("message_mc"); }
  void showMessage(Message frame) const { message().gotoAndStop(frame); }
  void showText(const std::string& text) const;

  /// The prompt between games.
  void showIdleMessage() const;

  void showBalance(Money gameCredits) const { art.text("credits_txt").setNumber(gameCredits); }

  void showWin(Money gameCredits) const { setWinText("WIN " + std::to_string(gameCredits)); }
  void showPaid(Money gameCredits) const {
    setWinText("WINNER PAID " + std::to_string(gameCredits));
  }
  void clearWin() const { setWinText(""); }

  /// The kind and the amount of one step of the win show.
  void showAction(const std::string& caption, const std::string& amount) const;
  void clearAction() const { showAction("", ""); }

private:
  void setWinText(const std::string& text) const { art.text("win_txt").setText(text); }
  void showCredits() const;
  void showCurrency() const;
  void showDenomination() const;

  Cabinet& cabinet;
  Clip& art;
};

}  // namespace casino

#pragma once

#include "support/InputInterface.h"

namespace casino {

enum class GameStatus { Busy = -1, Ready, WinWait, BonusWait, GambleWait, InfoWait };

/// The control indices of a game page.
namespace control {

constexpr int selectGame = 0;
constexpr int info = 2;
constexpr int lines = 3;
constexpr int bet = 4;    ///< Gambles a win.
constexpr int start = 5;  ///< Takes a win, and ends autoplay.
constexpr int maxBet = bet + InputInterface::barSize;
constexpr int autoPlay = start + InputInterface::barSize;
constexpr int firstPick = 12;  ///< The six picks of the gamble panel follow in their order.

constexpr EnableVector whenReady{selectGame, 1, bet, start, maxBet, autoPlay};
constexpr EnableVector whenWinWaits{bet, start};
constexpr EnableVector whenBonusWaits{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
constexpr EnableVector whenGambleWaits{start, 12, 13, 14, 15, 16, 17};
constexpr EnableVector whenInfoWaits{info};
constexpr EnableVector duringAutoPlay{start};

}  // namespace control
}  // namespace casino

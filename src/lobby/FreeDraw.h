#pragma once

#include <optional>

#include "account/CardsBonusProperties.h"
#include "support/Common.h"
#include "support/SyncTimer.h"

namespace casino {

/// The seconds until the free card draw is due, 0 if it is; nothing while that cannot be told.
/// A last draw that is missing or lies in the future is put at the present, which starts the wait.
inline std::optional<Seconds> waitForFreeDraw(CardsBonusProperties& record) {
  const Seconds now = SyncTimer::sharedInstance().time();
  if (now <= 0) return std::nullopt;
  if (record.lastFreeTicketTime() <= 0 || now < record.lastFreeTicketTime()) {
    record.setLastFreeTicketTime(now);
  }
  if (record.lastFreeTicketTime() == now) return std::nullopt;
  return std::max<Seconds>(0, record.lastFreeTicketTime() + Common::bonusInterval - now);
}

/// The frames on which a clip shows the state of the free draw.
struct FreeDrawFrames {
  int due;
  int unknown;
  int countdown;  ///< Holds `time_txt`.
};

inline void showFreeDraw(Clip& clip, FreeDrawFrames frames, std::optional<Seconds> wait) {
  clip.gotoAndStop(!wait ? frames.unknown : *wait == 0 ? frames.due : frames.countdown);
  if (wait > 0) clip.text("time_txt").setText(Common::secToString(*wait));
}

}  // namespace casino

/*
 * Builds the weekly notifications with their next firing time, and reads the granted chips back
 * from the payload.
 */
#include "app/WeeklyBonus.h"

#include "support/Numbers.h"

namespace casino {
namespace {

constexpr Seconds day = 86'400;
constexpr Seconds week = 7 * day;

}  // namespace

platform::Notification WeeklyBonus::notification(platform::UnixTime now) const {
  return {.id = id,
          .firesAt = now + getNotificationTime(now, weekDay, hourUtc, minuteUtc),
          .repeatPeriod = week,
          .title = "Bonus is ready!",
          .text = "Click to get bonus",
          .actionLabel = "OK",
          .payload = {{"chips", chips}},
          .badgeNumber = 1,
          .sound = "empty.wav"};
}

Seconds getNotificationTime(platform::UnixTime time, int weekDay, int hours, int minutes) {
  constexpr int weekDayOfEpoch = 3;  // Unix time began on a Thursday.
  const Seconds sinceMonday = (time + weekDayOfEpoch * day) % week;
  const Seconds wanted = weekDay * day + hours * 3600 + minutes * 60;
  // The added week keeps the remainder from going negative. From Thursday 00:00 to Wednesday 10:00
  // it is 208800 - 259200 + 604800 = 554400 seconds, or 6 days and 10 hours.
  return (wanted - sinceMonday + week) % week;
}

Money chipsOf(const platform::Notification& notification) {
  const auto chips = notification.payload.find("chips");
  // A payload without chips grants nothing, and a huge amount is cut to largestNumber.
  return chips == notification.payload.end() ? 0 : std::min(chips->second, largestNumber);
}

}  // namespace casino

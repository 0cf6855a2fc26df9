#pragma once

#include "platform/io/Notifications.h"
#include "support/Basics.h"

namespace casino {

/// A notification that grants credits at the same time every week.
struct WeeklyBonus {
  int id;
  int weekDay;  ///< Monday is 0.
  int hourUtc;
  int minuteUtc;
  Money chips;  ///< In game credits.

  /// With its next firing as seen from now.
  platform::Notification notification(platform::UnixTime now) const;
};

constexpr WeeklyBonus wednesdayBonus{
    .id = 1101, .weekDay = 2, .hourUtc = 10, .minuteUtc = 0, .chips = 1000};
constexpr WeeklyBonus fridayBonus{
    .id = 1102, .weekDay = 4, .hourUtc = 12, .minuteUtc = 0, .chips = 2000};

/// The seconds from a time to the next such moment of the week in UTC; 0 at that very moment.
Seconds getNotificationTime(platform::UnixTime time, int weekDay, int hours, int minutes = 0);

/// What a notification grants, in game credits.
Money chipsOf(const platform::Notification& notification);

}  // namespace casino

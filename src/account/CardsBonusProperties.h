#pragma once

#include <array>
#include <string>
#include <string_view>

#include "support/Basics.h"

namespace casino {

/// The cards bonus record of the account.
class CardsBonusProperties {
public:
  /// A text that is not valid as a whole gives the record of a new account.
  CardsBonusProperties(Task onSave, std::string_view text);

  /// By the network clock; -1 if there has been no free draw.
  Seconds lastFreeTicketTime() const { return _lastFreeTicketTime; }

  /// Saves, even if the time is the same.
  void setLastFreeTicketTime(Seconds time);

  std::string toString() const;

private:
  std::array<std::int64_t, 3> reservedCounts{};
  Seconds _lastFreeTicketTime = -1;
  Task saveHandler;
};

}  // namespace casino

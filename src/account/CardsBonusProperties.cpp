/*
 * Turns the text of one bonus record into three carried-along counts and the time of the last free
 * draw, and back again.
 */
#include "account/CardsBonusProperties.h"

#include "account/RecordFields.h"

namespace casino {

CardsBonusProperties::CardsBonusProperties(Task onSave, std::string_view text)
    : saveHandler(std::move(onSave)) {
  const RecordFields fields(text, ',');
  const auto number = [&fields](std::size_t index) { return fields.whole(index).value_or(-2); };
  const std::array counts{number(0), number(1), number(2)};
  if (fields.size() != 4 || std::ranges::min(counts) < 0 || number(3) < -1) return;
  reservedCounts = counts;
  _lastFreeTicketTime = number(3);
}

void CardsBonusProperties::setLastFreeTicketTime(Seconds time) {
  _lastFreeTicketTime = time;
  saveHandler();
}

std::string CardsBonusProperties::toString() const {
  std::string text;
  for (const std::int64_t count : reservedCounts) text += std::to_string(count) + ',';
  return text + std::to_string(_lastFreeTicketTime);
}

}  // namespace casino

/*
 * Splits a text at a separator and converts its fields on request, with numbers held between
 * -largestNumber and largestNumber.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "support/Numbers.h"

namespace casino {

/// The fields of a stored text. A field that is missing reads like an empty one.
class RecordFields {
public:
  // The fields are views, so the caller's text must outlive this object. What follows the last
  // separator is a field too: "a,,b" gives three, and an empty text gives one.
  RecordFields(std::string_view text, char separator) {
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
      fields.push_back(text.substr(0, end));
      text.remove_prefix(end + 1);
    }
    fields.push_back(text);
  }

  std::size_t size() const { return fields.size(); }
  std::string_view text(std::size_t index) const { return index < size() ? fields[index] : ""; }
  bool flag(std::size_t index) const { return text(index) == "1"; }
  std::optional<std::int64_t> whole(std::size_t index) const {
    return clamped(readWholeNumber(text(index)));
  }
  std::optional<double> real(std::size_t index) const {
    return clamped(readRealNumber(text(index)));
  }

private:
  template <typename Number>
  static std::optional<Number> clamped(std::optional<Number> number) {
    // An unreadable number stays empty instead of becoming 0, so that each caller can choose its
    // own default.
    if (!number) return std::nullopt;
    return std::clamp<Number>(*number, -largestNumber, largestNumber);
  }

  std::vector<std::string_view> fields;
};

}  // namespace casino

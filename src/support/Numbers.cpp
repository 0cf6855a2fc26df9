/*
 * Converts between text and numbers. Both readers split off white space and one sign first,
 * because std::from_chars takes neither leading space nor a plus, then parse the bare magnitude
 * and put the sign back.
 */
#include "support/Numbers.h"

#include <array>
#include <charconv>
#include <limits>

namespace casino {
namespace {

struct SignedText {
  int sign;
  std::string_view digits;
};

SignedText splitSign(std::string_view text) {
  // For a blank text the search gives npos, which the minimum turns into removing all of it.
  text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
  const int sign = text.starts_with('-') ? -1 : 1;
  if (text.starts_with('-') || text.starts_with('+')) text.remove_prefix(1);
  return {sign, text};
}

}  // namespace

std::optional<std::int64_t> readWholeNumber(std::string_view text, Radix radix) {
  auto [sign, digits] = splitSign(text);
  const bool isHex =
      radix == Radix::DecimalOrHex && (digits.starts_with("0x") || digits.starts_with("0X"));
  if (isHex) digits.remove_prefix(2);

  constexpr std::uint64_t most = std::numeric_limits<std::int64_t>::max();
  std::uint64_t magnitude = most;  // Left as it is by a number that is too long.
  const auto result =
      std::from_chars(digits.data(), digits.data() + digits.size(), magnitude, isHex ? 16 : 10);
  if (result.ec == std::errc::invalid_argument) return std::nullopt;
  // Magnitudes from 2^63 up can parse without error, so the cast needs the clamp. The lowest
  // result is -(2^63 - 1), which std::abs can still negate.
  return sign * static_cast<std::int64_t>(std::min(magnitude, most));
}

std::optional<double> readRealNumber(std::string_view text) {
  const auto [sign, digits] = splitSign(text);
  // This also keeps out a second sign, "inf" and "nan".
  if (digits.find_first_of(".0123456789") != 0) return std::nullopt;
  double magnitude = 0;
  const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
  if (result.ec != std::errc{}) return std::nullopt;
  // "-0" gives a plain zero, which is never written back as "-0".
  return magnitude == 0 ? 0 : sign * magnitude;
}

std::string writeRealNumber(double value) {
  std::array<char, 400> text{};  // Enough for any double.
  const auto result =
      std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  return {text.data(), result.ptr};
}

}  // namespace casino

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Numbers in texts that come from outside. A reader skips white space, allows a sign, and ignores
/// whatever follows the number; without a digit it gives nothing.
namespace casino {

/// No amount or time is taken to be larger. Sums of such numbers stay exact in a double.
constexpr std::int64_t largestNumber = 1'000'000'000'000'000;

enum class Radix { Decimal, DecimalOrHex };

/// A number too long for 64 bits gives the nearest that fits.
std::optional<std::int64_t> readWholeNumber(std::string_view text, Radix radix = Radix::Decimal);

/// With an optional fraction and exponent. Only finite values count as numbers.
std::optional<double> readRealNumber(std::string_view text);

/// The shortest text without an exponent that reads back as the same value.
std::string writeRealNumber(double value);

}  // namespace casino

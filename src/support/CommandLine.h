#pragma once

#include <charconv>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

#include "platform/scene/Geometry.h"

namespace casino {

/// A mistake in the way a program was called.
struct UsageError : std::runtime_error {
  using runtime_error::runtime_error;
};

/// The whole text as a number within bounds, or a `UsageError` that says what was wanted.
template <typename Number>
Number parseNumber(const std::string& text, const std::string& what, Number least, Number most) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() ||
      !(value >= least && value <= most)) {
    throw UsageError("'" + text + "' is not a valid value for " + what);
  }
  return value;
}

/// The options of one of the casino's programs.
class CommandLine {
public:
  struct Program {
    std::string name;
    std::string help;
    std::set<std::string> optionsWithValue;
    std::set<std::string> flags;
  };

  /// Answers --help, runs the body, and turns whatever goes wrong into one line on standard error.
  /// Returns the exit status: 2 for a bad option, 1 for any other failure, of which `onFailure` is
  /// told too.
  static int run(const Program& program, int argc, char** argv,
                 const std::function<void(const CommandLine&)>& body,
                 const std::function<void(const std::string&)>& onFailure = nullptr);

  bool has(const std::string& option) const { return values.contains(option); }
  const std::string& text(const std::string& option) const;

  /// Without a fallback the option is required.
  template <typename Number>
  Number number(const std::string& option, Number least, Number most,
                std::optional<std::type_identity_t<Number>> fallback = std::nullopt) const {
    return fallback && !has(option) ? *fallback : parseNumber(text(option), option, least, most);
  }

  /// The value of --size, or 1280x720.
  platform::Size screenSize() const;

private:
  CommandLine(const Program& program, int argc, char** argv);

  std::map<std::string, std::string> values;
};

/// The one setting: the address of the time endpoint.
std::optional<std::string> timeUrlSetting();

}  // namespace casino

/*
 * Parses a program's arguments into a map of options and runs its body, turning exceptions into
 * messages and exit codes. Parsing happens inside the try block of run, so a bad option and a
 * UsageError thrown later by the body end alike.
 */
#include "support/CommandLine.h"

#include <iostream>

namespace casino {

int CommandLine::run(const Program& program, int argc, char** argv,
                     const std::function<void(const CommandLine&)>& body,
                     const std::function<void(const std::string&)>& onFailure) {
  try {
    const CommandLine options(program, argc, argv);
    if (options.has("--help")) {
      std::cout << program.help;
    } else {
      body(options);
    }
    return 0;
  } catch (const UsageError& error) {
    std::cerr << program.name << ": " << error.what() << " (see --help)\n";
    return 2;
  } catch (const std::exception& error) {
    std::cerr << program.name << ": " << error.what() << '\n';
    if (onFailure) onFailure(error.what());
    return 1;
  }
}

CommandLine::CommandLine(const Program& program, int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--help" || program.flags.contains(option)) {
      values.try_emplace(option);
    } else if (!program.optionsWithValue.contains(option)) {
      // Options are matched as whole arguments, so "--size=800x600" is unknown.
      throw UsageError("unknown option '" + option + "'");
    } else if (++i == argc || *argv[i] == '\0') {
      throw UsageError(option + " needs a value");
    } else {
      values[option] = argv[i];
    }
  }
}

const std::string& CommandLine::text(const std::string& option) const {
  if (!has(option)) throw UsageError(option + " is required");
  return values.at(option);
}

platform::Size CommandLine::screenSize() const {
  if (!has("--size")) return {1280, 720};
  const std::string& size = text("--size");
  const auto cross = size.find('x');
  if (cross == std::string::npos) throw UsageError("--size takes WIDTHxHEIGHT, such as 1280x720");
  const auto side = [](const std::string& digits) -> double {
    return parseNumber(digits, "a side of --size (100 to 8192)", 100, 8192);
  };
  // Only the first x splits the text; in "1280x720x2" the second side is "720x2", which
  // parseNumber rejects.
  return {side(size.substr(0, cross)), side(size.substr(cross + 1))};
}

std::optional<std::string> timeUrlSetting() {
  const char* url = std::getenv("CASINO_TIME_URL");
  return url && *url ? std::optional<std::string>(url) : std::nullopt;
}

}  // namespace casino

/*
 * Turns lines of text into touches, waits and queries on one Harness and prints a JSON answer for
 * each. drive builds the Harness from the command line, then loops: Words cuts a line into
 * arguments, execute checks them and calls the Harness, and an exception becomes an answer with an
 * error key instead of ending the run. The Harness lives across lines, so a command acts on the
 * scene that the earlier ones left.
 */
#include <iostream>
#include <limits>
#include <sstream>

#include "drive/Report.h"
#include "support/CommandLine.h"
#include "support/Numbers.h"

namespace casino {
namespace {

constexpr const char* help =
    R"(usage: casino-drive --storage DIR [--size WxH] [--seed N] [--now UNIX_SECONDS]

Runs the whole casino without a window, on a virtual clock. It starts at the game selector and
answers each line of standard input with one line of JSON.

  tap NAME, hold NAME MS             touch the middle of a child
  press X Y, move X Y, release X Y   a touch, in screen pixels
  wait MS                            let virtual time pass
  open ID                            open a game from the game selector
  get NAME                           a child's visibility, frame, text and box
  state                              the page, the account and the game
  shot FILE                          write the screen as PNG

NAME is a child's name, or a dotted path such as message_mc.win_txt. The box of `get` is in
screen pixels and holds all that the child draws, its children included, where a player would
point at it; a child that draws nothing, or is hidden, has a width and height of 0 at its origin.
)";

/// The words of a command line, read from the left.
class Words {
public:
  explicit Words(const std::string& line) : stream(line) {}

  std::string next(const std::string& what) {
    std::string word;
    if (!(stream >> word)) throw std::runtime_error(what + " is missing");
    return word;
  }

  // Refuses whatever follows the final argument, so `tap a b` fails with "unexpected 'b'" instead
  // of dropping b.
  std::string last(const std::string& what) {
    std::string word = next(what);
    end();
    return word;
  }

  /// A file name may hold spaces.
  std::string rest(const std::string& what) {
    // std::ws skips the blanks before the name; getline then takes the rest as it stands, trailing
    // blanks included.
    std::string text;
    if (!std::getline(stream >> std::ws, text)) throw std::runtime_error(what + " is missing");
    return text;
  }

  Millis duration() { return parseNumber<Millis>(last("MS"), "MS", 0, 1'000'000'000'000); }

  platform::Point point() {
    // X has to be read first, since each read moves the stream on; last then makes Y close the
    // line.
    const double x = parseNumber(next("X"), "X", -1e6, 1e6);
    return {x, parseNumber(last("Y"), "Y", -1e6, 1e6)};
  }

  void end() {
    if (std::string extra; stream >> extra) throw std::runtime_error("unexpected '" + extra + "'");
  }

private:
  std::istringstream stream;
};

// Arguments are parsed before the Harness is called, so a malformed line such as `hold NAME -5`
// touches nothing. Commands that only act end at the empty object below.
Json execute(Harness& casino, Words words) {
  const std::string command = words.next("the command");
  if (command == "get") return reportNode(casino, words.last("NAME"));
  if (command == "state") {
    words.end();
    return reportState(casino);
  }
  if (command == "tap") {
    casino.tap(words.last("NAME"));
  } else if (command == "hold") {
    const std::string name = words.next("NAME");
    casino.hold(name, words.duration());
  } else if (command == "press") {
    casino.press(words.point());
  } else if (command == "move") {
    casino.move(words.point());
  } else if (command == "release") {
    casino.release(words.point());
  } else if (command == "wait") {
    casino.wait(words.duration());
  } else if (command == "open") {
    casino.open(parseNumber(words.last("ID"), "ID", -1'000'000, 1'000'000));
  } else if (command == "shot") {
    casino.camera().shootPng(casino.device.stage, words.rest("FILE"));
  } else {
    throw std::runtime_error("unknown command '" + command + "'");
  }
  return Json::object();
}

void drive(const CommandLine& options) {
  // Holds the fallbacks for --seed and --now, which thus stay those of HarnessOptions.
  const HarnessOptions usual;
  constexpr auto largestSeed = std::numeric_limits<std::uint64_t>::max();
  Harness casino({.storage = options.text("--storage"),
                  .screen = options.screenSize(),
                  .seed = options.number<std::uint64_t>("--seed", 0, largestSeed, usual.seed),
                  .now = options.number<Seconds>("--now", 0, largestNumber, usual.now),
                  .timeUrl = timeUrlSetting()});
  for (std::string line; std::getline(std::cin, line);) {
    Json answer;
    try {
      answer = execute(casino, Words(line));
    } catch (const std::exception& error) {
      answer = {{"error", error.what()}};
    }
    // Indent -1 keeps the answer on one line, and replace substitutes invalid UTF-8 where dump
    // would otherwise throw, here outside the try. endl flushes, so a caller on a pipe can read
    // this answer before it sends the next command.
    std::cout << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
  }
  casino.finishSaving();
}

}  // namespace
}  // namespace casino

int main(int argc, char** argv) {
  return casino::CommandLine::run(
      {"casino-drive", casino::help, {"--storage", "--size", "--seed", "--now"}, {}}, argc, argv,
      casino::drive);
}

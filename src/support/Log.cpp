/*
 * Drops messages from classes on the quiet list and hands the others to the platform's debug log,
 * each behind its local time and a tab.
 */
#include "support/Log.h"

#include <algorithm>
#include <array>
#include <ctime>

#include "platform/DebugLog.h"

namespace casino {
namespace {

constexpr std::array<std::string_view, 6> quietClasses{"GameClient", "PageLoader", "InputInterface",
                                                       "Common",     "Terminal",   ""};

// The part before the first "->" must equal a listed name in full, so "PageLoader2->x" is written.
// A message without an arrow is never silenced.
bool isSilenced(std::string_view message) {
  const auto arrow = message.find("->");
  return arrow != std::string_view::npos &&
         std::ranges::count(quietClasses, message.substr(0, arrow)) > 0;
}

}  // namespace

void Log::write(const std::string& message, std::chrono::system_clock::time_point time) {
  if (isSilenced(message)) return;
  using namespace std::chrono;
  const std::time_t wholeSeconds = system_clock::to_time_t(time);
  std::tm local{};
  localtime_r(&wholeSeconds, &local);
  // None of the parts is padded with zeros: seven milliseconds after 9:05:03 reads "9:5:3.7".
  const auto millis = duration_cast<milliseconds>(time.time_since_epoch()).count() % 1000;
  platform::debugLog(std::to_string(local.tm_hour) + ':' + std::to_string(local.tm_min) + ':' +
                     std::to_string(local.tm_sec) + '.' + std::to_string(millis) + '\t' + message);
}

}  // namespace casino

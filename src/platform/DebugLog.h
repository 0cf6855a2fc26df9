#pragma once

#include <functional>
#include <string>

namespace platform {

/// Writes a line to the debug log, which is standard error.
void debugLog(const std::string& line);

/// While it lives, the debug log goes to this function instead.
class DebugLogRedirect {
public:
  explicit DebugLogRedirect(std::function<void(const std::string&)> sink);
  DebugLogRedirect(const DebugLogRedirect&) = delete;
  DebugLogRedirect& operator=(const DebugLogRedirect&) = delete;
  ~DebugLogRedirect();
};

}  // namespace platform

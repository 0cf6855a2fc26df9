#pragma once

#include <chrono>
#include <string>

namespace casino {

/// Trace lines with a time stamp.
struct Log {
  Log() = delete;

  /// A message of the form "Class->call" is dropped if that class is on the quiet list.
  static void write(const std::string& message,
                    std::chrono::system_clock::time_point time = std::chrono::system_clock::now());
};

}  // namespace casino

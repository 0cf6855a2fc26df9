#pragma once

#include <map>
#include <string>

#include "support/Basics.h"

namespace casino {

/// The timers of the current page, by name. Adding under a name replaces the timer of that name;
/// intervals and timeouts have separate names.
class IntervalsHolder {
public:
  explicit IntervalsHolder(platform::EventLoop& eventLoop) : loop(eventLoop) {}

  void addInterval(const std::string& name, Millis delay, Task callback) {
    intervals[name] = loop.every(delay, std::move(callback));
  }
  void removeInterval(const std::string& name) { intervals.erase(name); }

  void addTimeout(const std::string& name, Millis delay, Task callback) {
    timeouts[name] = loop.after(delay, std::move(callback));
  }
  void removeTimeout(const std::string& name) { timeouts.erase(name); }

  void clearAll() {
    intervals.clear();
    timeouts.clear();
  }

private:
  platform::EventLoop& loop;
  std::map<std::string, platform::Timer> intervals;
  std::map<std::string, platform::Timer> timeouts;
};

}  // namespace casino

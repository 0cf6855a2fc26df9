#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

namespace platform {

using Millis = std::int64_t;
using Task = std::function<void()>;

/// A running timer. It is cancelled when this handle is destroyed or assigned to.
class Timer {
public:
  Timer() = default;
  Timer(Timer&&) = default;
  Timer& operator=(Timer&&) = default;

  void cancel() { task.reset(); }

private:
  friend class EventLoop;
  explicit Timer(Task callback) : task(std::make_shared<Task>(std::move(callback))) {}

  std::shared_ptr<Task> task;
};

/// Delivers timers and posted results one at a time. It has no clock of its own: whoever drives it
/// says what time it is, a window by the steady clock and a test as it pleases.
class EventLoop {
public:
  /// Inside a timer this is the time it was due, so chains of timers do not drift.
  Millis now() const { return time; }

  [[nodiscard]] Timer after(Millis delay, Task task);
  [[nodiscard]] Timer every(Millis period, Task task);

  /// Runs the task as soon as the current handler has returned, as the end of the same turn.
  void defer(Task task);

  /// Hands a task to the loop. This is the only call that other threads may make.
  void post(Task task);

  /// Called on the posting thread after each post, to wake a driver that sleeps.
  void setWakeUp(Task wake);

  /// One turn: the handler, then all that it deferred.
  void runTurn(const Task& handler);

  /// Returns whether anything had been posted.
  bool runPosted();

  void advanceTo(Millis target);
  std::optional<Millis> nextDue();

private:
  struct Scheduled {
    std::weak_ptr<Task> task;
    std::optional<Millis> period;
  };

  Timer schedule(Millis delay, std::optional<Millis> period, Task task);

  Millis time = 0;
  std::multimap<Millis, Scheduled> timers;  // Timers due together keep their order of arrival.
  std::deque<Task> deferred;

  std::mutex postMutex;
  std::deque<Task> posted;
  Task wakeUp;
};

}  // namespace platform

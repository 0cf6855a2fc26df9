/*
 * Keeps timers in a map ordered by due time, and runs timers, posted tasks and deferred tasks as
 * turns on the thread that drives it. The map holds weak references while the returned handle owns
 * the task, so nextDue drops the expired entries it meets at the front. Posted tasks and the
 * wake-up are shared between threads, under postMutex.
 */
#include "platform/loop/EventLoop.h"

#include <algorithm>

namespace platform {

Timer EventLoop::after(Millis delay, Task task) {
  return schedule(delay, std::nullopt, std::move(task));
}

Timer EventLoop::every(Millis period, Task task) {
  return schedule(period, period, std::move(task));
}

Timer EventLoop::schedule(Millis delay, std::optional<Millis> period, Task task) {
  Timer timer(std::move(task));
  timers.emplace(time + delay, Scheduled{timer.task, period});
  return timer;
}

void EventLoop::defer(Task task) {
  deferred.push_back(std::move(task));
}

void EventLoop::post(Task task) {
  const std::scoped_lock lock(postMutex);
  posted.push_back(std::move(task));
  if (wakeUp) wakeUp();
}

void EventLoop::setWakeUp(Task wake) {
  const std::scoped_lock lock(postMutex);
  wakeUp = std::move(wake);
}

void EventLoop::runTurn(const Task& handler) {
  handler();
  while (!deferred.empty()) {
    const Task task = std::move(deferred.front());
    deferred.pop_front();
    task();
  }
}

bool EventLoop::runPosted() {
  std::deque<Task> arrived;
  {
    const std::scoped_lock lock(postMutex);
    // Swapped out so that the tasks run without the lock and may post again; what they post waits
    // for the next call.
    arrived.swap(posted);
  }
  for (const Task& task : arrived) runTurn(task);
  return !arrived.empty();
}

void EventLoop::advanceTo(Millis target) {
  for (auto due = nextDue(); due && *due <= target; due = nextDue()) {
    time = *due;
    auto entry = timers.extract(timers.begin());
    // Held here, because a timer often cancels or replaces itself.
    const auto task = entry.mapped().task.lock();
    if (const auto period = entry.mapped().period) {
      // Counted from the due time, not the target: a period of 10 first due at 10 runs at 10, 20
      // and 30 under advanceTo(35).
      entry.key() += *period;
      timers.insert(std::move(entry));
    }
    runTurn(*task);
  }
  time = std::max(time, target);
}

std::optional<Millis> EventLoop::nextDue() {
  while (!timers.empty() && timers.begin()->second.task.expired()) timers.erase(timers.begin());
  if (timers.empty()) return std::nullopt;
  return timers.begin()->first;
}

}  // namespace platform

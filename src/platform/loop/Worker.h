#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/loop/EventLoop.h"

namespace platform {

/// Does slow jobs off the loop. With one thread they run in the order given.
/// Destruction finishes the jobs that are queued.
class Worker {
public:
  explicit Worker(unsigned threadCount = 1);

  void enqueue(Task job);
  void waitUntilIdle();

private:
  void work(const std::stop_token& stop);

  std::mutex mutex;
  std::condition_variable_any changed;
  std::deque<Task> jobs;
  int unfinished = 0;
  std::vector<std::jthread> threads;
};

}  // namespace platform

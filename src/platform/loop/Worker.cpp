/*
 * Threads take jobs from one queue under one mutex, and run them with it released.
 */
#include "platform/loop/Worker.h"

namespace platform {

Worker::Worker(unsigned threadCount) {
  for (unsigned i = 0; i < threadCount; ++i) {
    threads.emplace_back([this](const std::stop_token& stop) { work(stop); });
  }
}

void Worker::enqueue(Task job) {
  const std::scoped_lock lock(mutex);
  jobs.push_back(std::move(job));
  ++unfinished;
  changed.notify_all();
}

void Worker::waitUntilIdle() {
  std::unique_lock lock(mutex);
  changed.wait(lock, [this] { return unfinished == 0; });
}

void Worker::work(const std::stop_token& stop) {
  std::unique_lock lock(mutex);
  // After a stop request this still returns true while jobs remain, so the queue is drained first.
  while (changed.wait(lock, stop, [this] { return !jobs.empty(); })) {
    Task job = std::move(jobs.front());
    jobs.pop_front();
    lock.unlock();
    job();
    // Destroys what the job captured before it counts as finished, and outside the lock.
    job = nullptr;
    lock.lock();
    if (--unfinished == 0) changed.notify_all();
  }
}

}  // namespace platform

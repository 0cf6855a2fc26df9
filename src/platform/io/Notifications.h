#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/loop/Worker.h"

namespace platform {

using UnixTime = std::int64_t;

struct Notification {
  int id = 0;
  UnixTime firesAt = 0;
  UnixTime repeatPeriod = 0;  ///< Seconds, above 0.
  std::string title;
  std::string text;
  std::string actionLabel;
  std::map<std::string, std::int64_t> payload;
  int badgeNumber = 0;
  std::string sound;
};

/// Repeating local notifications. The schedule is kept in a file and fires by the device's clock
/// while the application runs. No moment is delivered twice, however often it is scheduled.
class Notifications {
public:
  using Listener = std::function<void(const Notification&)>;

  Notifications(EventLoop& eventLoop, Worker& diskWorker, std::filesystem::path scheduleFile,
                std::function<UnixTime()> deviceClock);
  ~Notifications();

  Listener onReceived;  ///< Fell due while the application ran.
  Listener onOpenedBy;  ///< The latest of those that fell due while it was closed.

  void cancelAll();
  void schedule(Notification notification);
  const std::vector<Notification>& scheduled() const { return pending; }

  /// Nothing is delivered before this, so a start that fails uses up no notification.
  void startDelivery();

private:
  void deliverLatestDue(const Listener& listener);
  void load();
  void saveSoon();
  void save();

  EventLoop& loop;
  Worker& disk;
  std::filesystem::path file;
  std::function<UnixTime()> clock;
  std::vector<Notification> pending;
  UnixTime lastDelivered = 0;
  bool unsaved = false;
  Timer saveTimer;
  Timer watchTimer;
};

}  // namespace platform

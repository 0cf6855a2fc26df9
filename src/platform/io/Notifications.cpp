/*
 * Keeps a list of repeating notifications, watches the clock once a second and hands the latest
 * due one to a listener. A change marks the schedule unsaved, and a later loop turn writes it
 * whole through the disk worker. lastDelivered is saved with the list, and schedule uses it to
 * move a new entry past moments already delivered.
 */
#include "platform/io/Notifications.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/DebugLog.h"
#include "platform/Handle.h"

namespace platform {

// Reading throws if a listed key is absent, so a field added here makes load discard files saved
// without it.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Notification, id, firesAt, repeatPeriod, title, text,
                                   actionLabel, payload, badgeNumber, sound)

namespace {

// The device's clock can jump, so it is watched rather than trusted with a long timer.
constexpr Millis watchPeriod = 1000;

bool isSaneTime(UnixTime time) {
  // The bound keeps the sums in skipPast well inside 64 bits.
  return time >= 0 && time < UnixTime{1} << 60;
}

bool isSane(const Notification& notification) {
  return isSaneTime(notification.firesAt) && isSaneTime(notification.repeatPeriod) &&
         notification.repeatPeriod > 0;
}

void skipPast(Notification& notification, UnixTime time) {
  if (notification.firesAt > time) return;
  // The result lies strictly after the time: with firesAt 100 and a period of 60, time 250 gives 3
  // periods and 280, and time 160 gives 2 and 220.
  const UnixTime periods = (time - notification.firesAt) / notification.repeatPeriod + 1;
  notification.firesAt += periods * notification.repeatPeriod;
}

/// Writes beside the file and renames, so that a kill leaves the old text or the new.
bool replaceFile(const std::filesystem::path& file, const std::string& text) {
  const std::string draft = file.string() + ".new";
  const Handle<std::FILE, fclose> out(std::fopen(draft.c_str(), "we"));
  // The chain stops at the first failure, which leaves the old file in place. fsync precedes the
  // rename so that the new name does not reach the disk before its data.
  return out && std::fputs(text.c_str(), out.get()) >= 0 && std::fflush(out.get()) == 0 &&
         fsync(fileno(out.get())) == 0 && std::rename(draft.c_str(), file.c_str()) == 0;
}

}  // namespace

Notifications::Notifications(EventLoop& eventLoop, Worker& diskWorker,
                             std::filesystem::path scheduleFile,
                             std::function<UnixTime()> deviceClock)
    : loop(eventLoop),
      disk(diskWorker),
      file(std::move(scheduleFile)),
      clock(std::move(deviceClock)) {
  load();
}

Notifications::~Notifications() {
  // The save timer may not have fired yet. The worker must outlive this object to take the job.
  if (unsaved) save();
}

void Notifications::cancelAll() {
  pending.clear();
  saveSoon();
}

void Notifications::schedule(Notification notification) {
  if (!isSane(notification)) return;
  skipPast(notification, lastDelivered);
  pending.push_back(std::move(notification));
  saveSoon();
}

void Notifications::startDelivery() {
  watchTimer = loop.every(watchPeriod, [this] { deliverLatestDue(onReceived); });
  deliverLatestDue(onOpenedBy);
}

void Notifications::deliverLatestDue(const Listener& listener) {
  const UnixTime now = clock();
  std::optional<Notification> latest;
  for (Notification& notification : pending) {
    if (notification.firesAt > now) continue;
    skipPast(notification, now);
    // The last moment not after now; earlier missed ones are passed over. With a next firing at
    // 280 and a period of 60 it is 220.
    const UnixTime fired = notification.firesAt - notification.repeatPeriod;
    if (latest && latest->firesAt >= fired) continue;
    latest = notification;
    latest->firesAt = fired;
  }
  if (!latest) return;
  // Recorded before the listener runs, so that a notification it schedules again skips this
  // moment. latest is a copy, so the listener may clear the list.
  lastDelivered = latest->firesAt;
  saveSoon();
  if (listener) listener(*latest);
}

void Notifications::load() {
  std::ifstream in(file);
  if (!in) return;
  try {
    const auto json = nlohmann::json::parse(in);
    json.at("pending").get_to(pending);
    json.at("lastDelivered").get_to(lastDelivered);
    if (isSaneTime(lastDelivered) && std::ranges::all_of(pending, isSane)) return;
  } catch (const std::exception&) {
    // Reported below, like a schedule that makes no sense.
  }
  debugLog(file.string() + ": ignoring a damaged schedule");
  pending.clear();
  lastDelivered = 0;
}

void Notifications::saveSoon() {
  // In a later turn: what a delivery grants is then on disk before the delivery is.
  unsaved = true;
  saveTimer = loop.after(0, [this] { save(); });
}

void Notifications::save() {
  unsaved = false;
  const nlohmann::json json{{"pending", pending}, {"lastDelivered", lastDelivered}};
  // Captures copies and the loop, not this, so the job can run after the object is gone.
  disk.enqueue([&loop = loop, file = file, text = json.dump(2)] {
    if (!replaceFile(file, text)) loop.post([file] { debugLog("Cannot write " + file.string()); });
  });
}

}  // namespace platform

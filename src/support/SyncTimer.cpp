/*
 * Keeps a clock in seconds that a time request sets and a one-second interval counts on. Each
 * reply, good or bad, arms the timeout for the next request, which keeps the cycle going. A time
 * of 0 means not known, and halts the counting.
 */
#include "support/SyncTimer.h"

#include "platform/DebugLog.h"
#include "support/Numbers.h"

namespace casino {
namespace {

/// The endpoint's words go into the log, but may not break its line or steer a terminal.
std::string printable(std::string text) {
  std::ranges::replace_if(
      text, [](unsigned char c) { return c < ' ' || c > '~'; }, ' ');
  return text;
}

}  // namespace

SyncTimer& SyncTimer::sharedInstance() {
  Owner& owner = Owner::instance();
  if (!owner._sharedInstance) {
    // std::make_unique needs a public constructor, so this flag is what tells the constructor that
    // the call comes from here.
    owner._initializing = true;
    owner._sharedInstance = std::make_unique<SyncTimer>();
    owner._initializing = false;
  }
  return *owner._sharedInstance;
}

SyncTimer::SyncTimer() : device(Owner::instance().device) {
  if (!Owner::instance()._initializing) {
    platform::debugLog("Incorrect singletone SyncTimer initializing. Use sharedInstance.");
    throw std::logic_error("Incorrect singletone SyncTimer initializing");
  }
  tickInterval = device.loop.every(1000, [this] { tick(); });
  sync();
}

void SyncTimer::onActivate() {
  _time = 0;
  // The reply to the new request arms the next timeout, so the old one must not fire as well.
  syncTimeout.cancel();
  sync();
}

void SyncTimer::tick() {
  if (_time == 0) return;
  ++_time;
  // The second is already counted, so a handler that throws does not hold up the clock.
  try {
    onTick();
  } catch (const std::exception& error) {
    platform::debugLog(error.what());
  }
}

void SyncTimer::sync() {
  // This drops any request still under way, so only the newest is ever answered.
  request = device.requestTime([this](const platform::HttpReply& reply) { onReply(reply); });
}

void SyncTimer::onReply(const platform::HttpReply& reply) {
  request = {};
  if (reply.error) return onFailure(*reply.error);
  const auto answer = readWholeNumber(reply.body, Radix::DecimalOrHex);
  if (!answer || std::abs(*answer) > largestNumber) {
    return onFailure("Incorrect time format: " + printable(reply.body));
  }
  _time = *answer;
  syncAfter(longSyncTimeoutDelay);
}

void SyncTimer::onFailure(const std::string& cause) {
  platform::debugLog("Error while connecting time server: " + cause);
  // Without a time the next try comes after 20 seconds; with one the clock counts on, and 300
  // seconds will do.
  syncAfter(_time == 0 ? shortSyncTimeoutDelay : longSyncTimeoutDelay);
}

void SyncTimer::syncAfter(Millis delay) {
  syncTimeout = device.loop.after(delay, [this] { sync(); });
}

}  // namespace casino

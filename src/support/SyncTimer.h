#pragma once

#include "platform/Device.h"
#include "support/Basics.h"
#include "support/SharedInstance.h"

namespace casino {

/// The clock of the free card draw: set by the time endpoint and counted on once a second.
class SyncTimer {
public:
  /// Owns the clock from its first use to the end of the application.
  class Owner : public SharedInstance<Owner> {
  public:
    explicit Owner(platform::Device& host) : device(host) {}

  private:
    friend class SyncTimer;

    platform::Device& device;
    std::unique_ptr<SyncTimer> _sharedInstance;
    bool _initializing = false;
  };

  static SyncTimer& sharedInstance();

  /// Fails unless `sharedInstance` calls it.
  SyncTimer();

  /// 0 until the endpoint has answered, and again from each activation to the next answer.
  Seconds time() const { return _time; }
  void onActivate();

  /// Called after every second counted.
  Task onTick = doNothing;

private:
  static constexpr Millis shortSyncTimeoutDelay = 20'000;
  static constexpr Millis longSyncTimeoutDelay = 300'000;

  void tick();
  void sync();
  void onReply(const platform::HttpReply& reply);
  void onFailure(const std::string& cause);
  void syncAfter(Millis delay);

  platform::Device& device;
  Seconds _time = 0;
  platform::Timer tickInterval;
  platform::Timer syncTimeout;
  platform::HttpRequest request;
};

}  // namespace casino

#pragma once

#include "app/ClientPreloader.h"
#include "app/GameClient.h"
#include "store/PropertiesHolder.h"
#include "support/SoundManager.h"
#include "support/SyncTimer.h"

namespace casino {

/// The application: it shows the preloader while the store answers, then builds the page host and
/// hands it the weekly bonuses. It owns the shared instances, so they end with it.
class CasinoVendrelAndroid {
public:
  CasinoVendrelAndroid(platform::Device& host, std::uint64_t seed);

  /// Null until the start-up is complete.
  GameClient* client() const { return gameClient.get(); }

  /// To be called before the end. Throws if the account could not be saved.
  void finishSaving() { store.finishWrites(); }

private:
  void read(const char* key, void (CasinoVendrelAndroid::*then)(const PropertiesEvent&));
  void notificationsDataRead(const PropertiesEvent& result);
  void initTerminalData();
  void terminalDataRead(const PropertiesEvent& result);
  void continueInitialization(const std::optional<std::string>& terminalData);

  void registerNotificationsListeners();
  void registerNotifications();
  void onNotification(const platform::Notification& notification);

  platform::Device& device;
  const platform::Size screen;
  Chance chance;
  SoundManager sounds;
  SyncTimer::Owner networkClock;
  PropertiesHolder store;

  std::optional<ClientPreloader> clientPreloader;
  std::unique_ptr<GameClient> gameClient;
  std::optional<platform::Notification> startedWithNotificationEvent;
};

}  // namespace casino

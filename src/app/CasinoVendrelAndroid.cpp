/*
 * Starts the application as a chain of store answers: first the notification marker, then the
 * account record, then the game client in place of the preloader. The weekly bonuses are scheduled
 * on the way if the marker or the schedule is missing. A notification that comes before the client
 * exists is kept and handled once the client is shown.
 */
#include "app/CasinoVendrelAndroid.h"

#include "app/WeeklyBonus.h"

namespace casino {
namespace {

constexpr const char* NOTIFICATIONS_DATA_PROPERTY = "notifications_data";
constexpr const char* TERMINAL_DATA_PROPERTY = "terminal_data";
constexpr Seconds CARD_BONUS_DELAY = 14'400;

}  // namespace

CasinoVendrelAndroid::CasinoVendrelAndroid(platform::Device& host, std::uint64_t seed)
    : device(host),
      screen(device.fullScreenSize().landscape()),
      chance(seed),
      sounds(device.audio),
      networkClock(device),
      store(device),
      clientPreloader(std::in_place, device, screen) {
  // The listeners must be in place before terminalDataRead starts the delivery.
  registerNotificationsListeners();
  read(NOTIFICATIONS_DATA_PROPERTY, &CasinoVendrelAndroid::notificationsDataRead);
}

void CasinoVendrelAndroid::read(const char* key,
                                void (CasinoVendrelAndroid::*then)(const PropertiesEvent&)) {
  // Subscribing comes before asking, so that even an answer given during the call finds its
  // listener.
  store.subscribeOnce(PropertiesEvent::READ_RESULT, key, std::bind_front(then, this));
  store.getValue(key);
}

void CasinoVendrelAndroid::notificationsDataRead(const PropertiesEvent& result) {
  // The marker is the id of the Wednesday bonus, "1101". A new id there makes the stored marker
  // differ, which leads to a new schedule.
  const std::string marker = std::to_string(wednesdayBonus.id);
  // The marker alone would end the bonuses for good if the schedule were ever lost.
  if (result.data.value == marker && !device.notifications.scheduled().empty()) {
    return initTerminalData();
  }
  registerNotifications();
  // The account is not asked for until the store has reported on the marker.
  store.subscribeOnce(PropertiesEvent::WRITE_RESULT, "onNotificationsDataWritten",
                      [this](const PropertiesEvent&) { initTerminalData(); });
  store.setValue(NOTIFICATIONS_DATA_PROPERTY, marker);
}

void CasinoVendrelAndroid::initTerminalData() {
  read(TERMINAL_DATA_PROPERTY, &CasinoVendrelAndroid::terminalDataRead);
}

void CasinoVendrelAndroid::terminalDataRead(const PropertiesEvent& result) {
  device.notifications.startDelivery();
  continueInitialization(result.data.value);
}

void CasinoVendrelAndroid::continueInitialization(const std::optional<std::string>& terminalData) {
  // The client keeps this callback. The store is declared before the client and so is destroyed
  // after it.
  const auto saveTerminalData = [this](const std::string& record) {
    store.setValue(TERMINAL_DATA_PROPERTY, record);
  };
  gameClient = std::make_unique<GameClient>(device, screen, terminalData, saveTerminalData,
                                            CARD_BONUS_DELAY);
  // The client is built while the start picture still stands, and joins the stage once the picture
  // is gone.
  clientPreloader.reset();
  gameClient->show();
  if (startedWithNotificationEvent) onNotification(*startedWithNotificationEvent);
}

void CasinoVendrelAndroid::registerNotificationsListeners() {
  device.notifications.onReceived = device.notifications.onOpenedBy =
      std::bind_front(&CasinoVendrelAndroid::onNotification, this);
}

void CasinoVendrelAndroid::registerNotifications() {
  const platform::UnixTime now = device.unixTime();
  // Clearing first keeps repeated calls from piling up copies of the two bonuses.
  device.notifications.cancelAll();
  device.notifications.schedule(wednesdayBonus.notification(now));
  device.notifications.schedule(fridayBonus.notification(now));
}

void CasinoVendrelAndroid::onNotification(const platform::Notification& notification) {
  if (gameClient) {
    gameClient->showNotificationResult(chipsOf(notification));
  } else {
    startedWithNotificationEvent = notification;
  }
  registerNotifications();
}

}  // namespace casino

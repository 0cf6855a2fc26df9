#pragma once

#include <map>

#include "platform/Device.h"
#include "platform/io/SqlDatabase.h"
#include "store/PropertiesDispatcher.h"
#include "support/SharedInstance.h"

namespace casino {

/// Named texts in the database file. Every request is answered later by an event.
///
/// A database that cannot be opened or read ends the application with an exception from the loop:
/// carrying on would put a new account in the place of the player's.
class PropertiesHolder : public SharedInstance<PropertiesHolder>, public PropertiesDispatcher {
public:
  static constexpr const char* DB_NAME = "properties.db";

  explicit PropertiesHolder(platform::Device& host);

  void getValue(const std::string& name);

  /// All writes of one turn of the loop reach the disk together or not at all. A write that fails
  /// is tried again, with the latest value, until it succeeds.
  void setValue(const std::string& name, const std::string& value);

  /// Waits for the writes under way. Throws if one of them still fails.
  void finishWrites();

private:
  static constexpr platform::Millis retryDelay = 1000;

  enum class State { Closed, Opening, Ready };

  void whenReady(std::string_view continuation, platform::Task request);
  void initDb();
  void onInitConnectionOpen();
  void onDbCreate();
  void getValueInternal(const std::string& name);
  void setValueInternal(const std::string& name, const std::string& value);
  void commit();
  void setValueResult(std::uint64_t writesCovered, const platform::SqlResult& result);

  platform::Device& device;
  platform::SqlDatabase dbConnection;
  State state = State::Closed;

  std::string tempNameForGettingValue;
  std::string tempNameForSettingValue;
  std::string tempValueForSettingValue;

  std::map<std::string, std::string> unsaved;
  std::uint64_t writesIssued = 0;
  std::uint64_t writesAnswered = 0;
  bool commitIsDeferred = false;
  platform::Timer retry;
  std::string lastError;
};

}  // namespace casino

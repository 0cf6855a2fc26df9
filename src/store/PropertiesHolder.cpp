/*
 * Stores named texts in a database table and answers requests with events. The first request opens
 * the database and creates the table; requests made until then wait for INIT_SUCCESS. Writes
 * gather in unsaved, which a commit deferred to the loop sends as one transaction, and they stay
 * there until a result confirms them. A read commits first and then queries.
 */
#include "store/PropertiesHolder.h"

#include <utility>

#include "platform/DebugLog.h"

namespace casino {
namespace {

using platform::SqlResult;

constexpr const char* CREATE_PROPERTIES_TABLE =
    "CREATE TABLE IF NOT EXISTS properties (name TEXT PRIMARY KEY, value TEXT)";
constexpr const char* SELECT_PROPERTY = "SELECT name, value FROM properties WHERE name = ? LIMIT 1";
constexpr const char* REPLACE_PROPERTY = "REPLACE INTO properties (name, value) VALUES (?, ?)";

void requireSuccess(const SqlResult& result) {
  if (result.error) throw std::runtime_error(*result.error);
}

}  // namespace

PropertiesHolder::PropertiesHolder(platform::Device& host)
    : device(host), dbConnection(device.loop, device.disk, device.storage.file(DB_NAME)) {}

void PropertiesHolder::getValue(const std::string& name) {
  tempNameForGettingValue = name;
  whenReady("getValueAfterInit", [this] { getValueInternal(tempNameForGettingValue); });
}

void PropertiesHolder::setValue(const std::string& name, const std::string& value) {
  tempNameForSettingValue = name;
  tempValueForSettingValue = value;
  whenReady("setValueAfterInit",
            [this] { setValueInternal(tempNameForSettingValue, tempValueForSettingValue); });
}

void PropertiesHolder::finishWrites() {
  // The first wait settles the writes under way, the commit sends what is still unsaved, and the
  // second wait brings its result. Whatever is left in unsaved after that has failed.
  device.finishDiskWork();
  commit();
  device.finishDiskWork();
  if (!unsaved.empty()) throw std::runtime_error("the last save failed: " + lastError);
}

void PropertiesHolder::whenReady(std::string_view continuation, platform::Task request) {
  if (state == State::Ready) return request();
  // Subscribing comes before opening, so the event cannot be missed. While the state is Opening,
  // subscribing is all there is to do.
  subscribeOnce(PropertiesEvent::INIT_SUCCESS, continuation, [request](const auto&) { request(); });
  if (state == State::Closed) initDb();
}

void PropertiesHolder::initDb() {
  state = State::Opening;
  dbConnection.open([this](const SqlResult& result) {
    requireSuccess(result);
    onInitConnectionOpen();
  });
}

void PropertiesHolder::onInitConnectionOpen() {
  platform::debugLog(device.storage.file(DB_NAME));
  platform::debugLog("Database is opened");
  dbConnection.transact({{CREATE_PROPERTIES_TABLE, {}}}, [this](const SqlResult& result) {
    requireSuccess(result);
    onDbCreate();
  });
}

void PropertiesHolder::onDbCreate() {
  // Ready has to be set before the event goes out. A handler that makes a new request would
  // otherwise subscribe to an event that is already being delivered, and wait for good.
  state = State::Ready;
  dispatch({PropertiesEvent::INIT_SUCCESS, {}});
}

void PropertiesHolder::getValueInternal(const std::string& name) {
  commit();  // A read sees the writes made before it.
  dbConnection.transact({{SELECT_PROPERTY, {name}}}, [this, name](const SqlResult& result) {
    requireSuccess(result);
    PropertiesEvent::Data data{tempNameForGettingValue, std::nullopt};
    if (!result.rows.empty()) data = {name, result.rows.front().at(1)};
    dispatch({PropertiesEvent::READ_RESULT, data});
  });
}

void PropertiesHolder::setValueInternal(const std::string& name, const std::string& value) {
  unsaved[name] = value;
  ++writesIssued;
  // Only the first write of a batch schedules the commit. Three writes to two names make one
  // transaction of two statements, but count as three in writesIssued.
  if (std::exchange(commitIsDeferred, true)) return;
  device.loop.defer([this] {
    commitIsDeferred = false;
    commit();
  });
}

void PropertiesHolder::commit() {
  retry.cancel();
  if (unsaved.empty()) return;
  std::vector<platform::SqlStatement> statements;
  for (const auto& [name, value] : unsaved) statements.push_back({REPLACE_PROPERTY, {name, value}});
  dbConnection.transact(std::move(statements),
                        std::bind_front(&PropertiesHolder::setValueResult, this, writesIssued));
}

void PropertiesHolder::setValueResult(std::uint64_t writesCovered, const SqlResult& result) {
  if (result.error) {
    lastError = *result.error;
    platform::debugLog("Error while saving: " + lastError);
    retry = device.loop.after(retryDelay, [this] { commit(); });
    return;
  }
  // A write issued while the transaction ran may have put a newer value into the map. If the
  // result covers 3 writes and 4 were issued, everything stays for the next commit.
  if (writesCovered == writesIssued) unsaved.clear();
  for (; writesAnswered < writesCovered; ++writesAnswered) {
    dispatch({PropertiesEvent::WRITE_RESULT, {tempNameForSettingValue, tempValueForSettingValue}});
  }
}

}  // namespace casino

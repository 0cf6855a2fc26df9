#pragma once

#include <optional>
#include <string>

#include "platform/loop/Worker.h"

namespace platform {

struct HttpReply {
  std::string body;
  std::optional<std::string> error;
};

using HttpCallback = std::function<void(const HttpReply&)>;

/// A request under way. Dropping it cancels the request, and no reply is delivered.
struct HttpRequest {
  std::shared_ptr<HttpCallback> callback;
  Timer deadline;
};

/// Fetches short texts off the loop.
class HttpClient {
public:
  static constexpr Millis timeout = 10'000;
  static constexpr std::size_t longestBody = 4096;

  explicit HttpClient(EventLoop& eventLoop) : loop(eventLoop) {}

  /// Calls back once. Any status but success, a long body and no answer in time are errors.
  [[nodiscard]] HttpRequest get(const std::string& url, HttpCallback callback);

  void waitUntilIdle() { network.waitUntilIdle(); }

private:
  EventLoop& loop;
  Worker network;
};

}  // namespace platform

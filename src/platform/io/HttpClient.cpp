/*
 * Fetches a URL on the network worker and answers on the loop. The HttpRequest holds the callback,
 * while the worker and the deadline hold weak references, so dropping the request ends the
 * interest of both. The deadline and the reply meet in deliver, where the first one uses up the
 * callback.
 */
#include "platform/io/HttpClient.h"

#include <curl/curl.h>

#include <utility>

#include "platform/Handle.h"

namespace platform {
namespace {

using Interest = std::weak_ptr<HttpCallback>;

std::size_t appendToBody(char* data, std::size_t /*one*/, std::size_t length, void* target) {
  auto& body = *static_cast<std::string*>(target);
  // Accepting fewer bytes than offered makes curl fail with CURLE_WRITE_ERROR, which fetch
  // reports. With 4000 bytes held, 96 more fit and 97 do not.
  if (body.size() + length > HttpClient::longestBody) return 0;
  body.append(data, length);
  return length;
}

/// Runs the transfer in slices, so that it ends soon after nobody waits for it any more.
CURLcode perform(CURL* transfer, const Interest& interest) {
  constexpr int slice = 50;
  const Handle<CURLM, curl_multi_cleanup> multi(curl_multi_init());
  curl_multi_add_handle(multi.get(), transfer);
  int running = 0;
  while (curl_multi_perform(multi.get(), &running) == CURLM_OK && running && !interest.expired()) {
    curl_multi_poll(multi.get(), nullptr, 0, slice, nullptr);
  }
  int unread = 0;
  const CURLMsg* outcome = curl_multi_info_read(multi.get(), &unread);
  // An abandoned transfer leaves no message, so a code stands in for it. The result is copied out
  // before the handle is removed, as that invalidates the message.
  const CURLcode code = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
  curl_multi_remove_handle(multi.get(), transfer);
  return code;
}

HttpReply fetch(const std::string& url, const Interest& interest) {
  HttpReply reply;
  const Handle<CURL, curl_easy_cleanup> transfer(curl_easy_init());
  curl_easy_setopt(transfer.get(), CURLOPT_URL, url.c_str());
  curl_easy_setopt(transfer.get(), CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(transfer.get(), CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(transfer.get(), CURLOPT_QUICK_EXIT, 1L);
  // The loop has the same deadline; this one holds when its clock is virtual and stands still.
  curl_easy_setopt(transfer.get(), CURLOPT_TIMEOUT_MS, static_cast<long>(HttpClient::timeout));
  curl_easy_setopt(transfer.get(), CURLOPT_WRITEFUNCTION, appendToBody);
  curl_easy_setopt(transfer.get(), CURLOPT_WRITEDATA, &reply.body);

  const CURLcode code = perform(transfer.get(), interest);
  long status = 0;
  curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &status);
  if (code == CURLE_WRITE_ERROR) {
    reply.error = "the reply is too long";
  } else if (code != CURLE_OK) {
    reply.error = curl_easy_strerror(code);
  } else if (status / 100 != 2) {
    // A status of 204 gives 2 and passes; 301 and 404 do not.
    reply.error = "HTTP status " + std::to_string(status);
  }
  return reply;
}

void deliver(const Interest& interest, const HttpReply& reply) {
  const auto callback = interest.lock();
  // Emptied before the call, so a second delivery does nothing. The locked pointer keeps the
  // holder alive even if the callback drops the request.
  if (callback && *callback) std::exchange(*callback, nullptr)(reply);
}

}  // namespace

HttpRequest HttpClient::get(const std::string& url, HttpCallback callback) {
  HttpRequest request;
  request.callback = std::make_shared<HttpCallback>(std::move(callback));
  const Interest interest = request.callback;
  request.deadline = loop.after(timeout, [interest] {
    deliver(interest, {"", "no answer in time"});
  });
  network.enqueue([this, url, interest] {
    // The capture runs fetch here on the worker; just the delivery is posted to the loop.
    loop.post([interest, reply = fetch(url, interest)] { deliver(interest, reply); });
  });
  return request;
}

}  // namespace platform

/*
 * Sends debug lines to standard error, or to the one global sink that a DebugLogRedirect sets on
 * construction and clears on destruction.
 */
#include "platform/DebugLog.h"

#include <iostream>

namespace platform {
namespace {

std::function<void(const std::string&)> redirect;

}  // namespace

void debugLog(const std::string& line) {
  if (redirect) {
    redirect(line);
  } else {
    std::cerr << line + '\n';
  }
}

DebugLogRedirect::DebugLogRedirect(std::function<void(const std::string&)> sink) {
  redirect = std::move(sink);
}

DebugLogRedirect::~DebugLogRedirect() {
  redirect = nullptr;
}

}  // namespace platform

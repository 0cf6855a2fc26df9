#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace casino {

/// The answer to a request to the properties store.
struct PropertiesEvent {
  /// Reads and writes are answered under one name, so a subscriber to either hears both.
  static constexpr std::string_view READ_RESULT = "read_result";
  static constexpr std::string_view WRITE_RESULT = "read_result";
  static constexpr std::string_view INIT_SUCCESS = "init_success";

  struct Data {
    std::string name;
    std::optional<std::string> value;
  };

  std::string_view type;
  Data data;
};

}  // namespace casino

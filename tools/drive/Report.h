#pragma once

#include <nlohmann/json.hpp>

#include "harness/Harness.h"

namespace casino {

using Json = nlohmann::ordered_json;

/// The answer to `get`.
Json reportNode(const Harness& casino, const std::string& name);

/// The answer to `state`.
Json reportState(const Harness& casino);

}  // namespace casino

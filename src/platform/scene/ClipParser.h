#pragma once

#include <functional>
#include <nlohmann/json.hpp>

#include "platform/scene/ClipDefinition.h"

namespace platform {

/// Looks up a library clip by its name and the values of its parameters.
using ClipResolver = std::function<std::shared_ptr<const ClipDefinition>(
    const std::string& name, const nlohmann::json& arguments)>;

/// Reads a clip whose templates have been expanded. Throws on anything it does not know.
std::shared_ptr<const ClipDefinition> parseClip(const std::string& name, const nlohmann::json& json,
                                                const ClipResolver& resolve);

}  // namespace platform

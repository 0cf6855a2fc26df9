#pragma once

#include <nlohmann/json.hpp>

/// The steps that turn the text of a clip file into a plain description: inheritance, parameters
/// and repetition.
namespace platform::clip_templates {

using Json = nlohmann::json;

/// The base clip with the keys and children of the derived one laid over it.
Json extend(Json base, const Json& derived);

/// The clip with its parameters filled in from the arguments and every `each` unrolled.
Json instantiate(Json clip, const Json& arguments);

}  // namespace platform::clip_templates

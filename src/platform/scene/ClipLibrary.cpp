/*
 * Finds the clip files by name once, then reads, merges and parses each on first request. A call
 * to make goes to get, which takes the merged JSON from source, instantiates it with the arguments
 * and hands parseClip a way back into get for the clips it refers to. Results are cached, so
 * instances of a clip share one definition.
 */
#include "platform/scene/ClipLibrary.h"

#include <fstream>
#include <stdexcept>

#include "platform/scene/ClipParser.h"
#include "platform/scene/ClipTemplates.h"

namespace platform {

using Json = nlohmann::json;

class ClipLibrary::Definitions {
public:
  explicit Definitions(const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
      if (entry.path().extension() != ".json") continue;
      if (!files.emplace(entry.path().stem(), entry.path()).second) {
        throw std::runtime_error(entry.path().string() + ": a second clip of this name");
      }
    }
  }

  std::shared_ptr<const ClipDefinition> get(const std::string& name, const Json& arguments) {
    // The key includes the arguments, so each set of them gets its own definition. Parsing can add
    // entries through nested calls, but a std::map keeps this reference valid. After a failure the
    // slot stays null, so the next call tries again.
    auto& definition = parsed[name + arguments.dump()];
    if (definition) return definition;
    const std::filesystem::path& file = fileOf(name);
    try {
      return definition = parseClip(name, clip_templates::instantiate(source(name), arguments),
                                    std::bind_front(&Definitions::get, this));
    } catch (const std::exception& error) {
      throw std::runtime_error(file.string() + ": " + error.what());
    }
  }

private:
  const std::filesystem::path& fileOf(const std::string& name) const {
    const auto found = files.find(name);
    if (found == files.end()) throw std::runtime_error("there is no clip " + name);
    return found->second;
  }

  /// The file's text with its base clips merged in.
  const Json& source(const std::string& name) {
    if (const auto known = sources.find(name); known != sources.end()) return known->second;
    Json json = Json::parse(std::ifstream(fileOf(name)));
    if (json.contains("extends")) json = clip_templates::extend(source(json["extends"]), json);
    return sources[name] = std::move(json);
  }

  std::map<std::string, std::filesystem::path> files;
  std::map<std::string, Json> sources;
  std::map<std::string, std::shared_ptr<const ClipDefinition>> parsed;
};

ClipLibrary::ClipLibrary(const std::filesystem::path& folder)
    : definitions(std::make_unique<Definitions>(folder)) {}

// Defined here, where Definitions is complete, because unique_ptr has to delete it.
ClipLibrary::~ClipLibrary() = default;

std::shared_ptr<Clip> ClipLibrary::make(const std::string& name) {
  return std::make_shared<Clip>(definitions->get(name, Json::object()));
}

}  // namespace platform

/*
 * Turns the JSON of a clip into a ClipDefinition. parseClip checks the keys, reads the timeline
 * and then the children, whose frames and labels are looked up in that timeline, so this order
 * must stay. A child clip is either named, and fetched through the resolver, or written inline,
 * and then parseClip runs again for it. Unknown words and frames throw instead of being skipped.
 */
#include "platform/scene/ClipParser.h"

#include <stdexcept>

namespace platform {
namespace {

using Json = nlohmann::json;
using Names = std::set<std::string_view>;

template <typename Value>
using Choices = std::map<std::string, Value, std::less<>>;

// A key outside this set makes parseClip throw. "note" is accepted but not read, so it can hold
// remarks.
const Names clipKeys{"note",  "size",  "origin", "frames",   "labels", "plays",
                     "stops", "jumps", "mask",   "children", "uses"};
// parseChild takes a key that is not listed here for a pose property, so a new child key must be
// added or it ends as an "unknown word".
const Names childKeys{"note",    "name",     "box",   "at",      "on",           "visible",
                      "keys",    "pivot",    "tint",  "blend",   "pressScale",   "blocksTouch",
                      "picture", "fill",     "clip",  "with",    "start",        "text",
                      "font",    "fontSize", "color", "outline", "outlineWidth", "align",
                      "wrap",    "columns"};
const Choices<double Pose::*> poseProperties{
    {"dx", &Pose::dx},         {"dy", &Pose::dy},         {"scale", &Pose::scale},
    {"scaleX", &Pose::scaleX}, {"scaleY", &Pose::scaleY}, {"rotation", &Pose::rotation},
    {"alpha", &Pose::alpha},   {"light", &Pose::light}};
const Choices<Ease> eases{{"linear", Ease::Linear}, {"in", Ease::In},     {"out", Ease::Out},
                          {"inOut", Ease::InOut},   {"back", Ease::Back}, {"step", Ease::Step}};
const Choices<Align> aligns{
    {"left", Align::Left}, {"center", Align::Center}, {"right", Align::Right}};
const Choices<bool> blendAdds{{"normal", false}, {"add", true}};

template <typename Value>
Value choose(const Choices<Value>& choices, const std::string& word) {
  const auto found = choices.find(word);
  if (found == choices.end()) throw std::runtime_error("unknown word " + word);
  return found->second;
}

// The fallback covers only a missing key; a list with fewer than two numbers throws.
template <typename Pair>
Pair parsePair(const Json& json, const char* key, Pair fallback = {}) {
  if (!json.contains(key)) return fallback;
  return {json[key].at(0).get<double>(), json[key].at(1).get<double>()};
}

// A missing key gives white. "#ff8000" is read as pairs of digits from positions 1, 3 and 5,
// giving 255, 128 and 0.
Color parseColor(const Json& json, const char* key) {
  const auto text = json.value(key, "#ffffff");
  if (text.size() != 7 || text[0] != '#') throw std::runtime_error(text + " is not #rrggbb");
  const auto byte = [&](int at) {
    return static_cast<std::uint8_t>(std::stoi(text.substr(at, 2), nullptr, 16));
  };
  return {byte(1), byte(3), byte(5)};
}

int parseFrame(const Json& frame, const ClipDefinition& clip) {
  return frame.is_string() ? clip.frameOf(frame.get<std::string>())
                           : clip.frameOf(frame.get<int>());
}

// Both ends of a range are included, and each may be a label. Nothing means all frames, 5 means 5
// to 5, [2, 6] is one range and [[1, 3], [7, 9]] is two; the first element tells the last two
// forms apart.
std::vector<Placement::FrameRange> parsePresence(const Json& on, const ClipDefinition& parent) {
  if (on.is_null()) return {{1, parent.frames}};
  if (on.is_primitive()) return {{parseFrame(on, parent), parseFrame(on, parent)}};
  std::vector<Placement::FrameRange> ranges;
  for (const Json& range : on.at(0).is_array() ? on : Json::array({on})) {
    ranges.push_back({parseFrame(range.at(0), parent), parseFrame(range.at(1), parent)});
  }
  return ranges;
}

// Turns keys grouped by frame into one track per property. {"1": {"dx": 0}, "10": {"dx": 50,
// "alpha": 1}} gives dx two keys and alpha one. An ease applies to all properties of its frame,
// and frames must be numbers here, as labels are not looked up.
std::vector<Track> parseTracks(const Json& keys) {
  std::map<std::string, std::vector<Track::Key>> byProperty;
  for (const auto& [frame, values] : keys.items()) {
    const Ease ease = choose(eases, values.value("ease", "inOut"));
    for (const auto& [property, value] : values.items()) {
      if (property == "ease") continue;
      byProperty[property].push_back({std::stoi(frame), value.get<double>(), ease});
    }
  }
  std::vector<Track> tracks;
  for (auto& [property, list] : byProperty) {
    // JSON object keys come in text order, which puts "10" before "2".
    std::ranges::sort(list, {}, &Track::Key::frame);
    tracks.push_back({choose(poseProperties, property), std::move(list)});
  }
  return tracks;
}

// A text that is not a string is shown as its JSON, so the number 12 becomes "12". Since
// parseColor gives white for a missing outline, the width stays 0 unless "outline" is present.
TextContent parseText(const Json& json) {
  const TextStyle usual;
  const Json& text = json["text"];
  return {text.is_string() ? text.get<std::string>() : text.dump(),
          {.font = json.value("font", usual.font),
           .fontSize = json.value("fontSize", usual.fontSize),
           .color = parseColor(json, "color"),
           .outline = parseColor(json, "outline"),
           .outlineWidth = json.contains("outline") ? json.value("outlineWidth", 1.0) : 0.0,
           .align = choose(aligns, json.value("align", "center")),
           .wrap = json.value("wrap", usual.wrap),
           .columns = json.value("columns", usual.columns)}};
}

Appearance parseAppearance(const Json& json) {
  const Appearance usual;
  return {.pivot = parsePair(json, "pivot", usual.pivot),
          .tint = parseColor(json, "tint"),
          .additive = choose(blendAdds, json.value("blend", "normal")),
          .pressScale = json.value("pressScale", usual.pressScale),
          .blocksTouch = json.value("blocksTouch", usual.blocksTouch)};
}

/// A child without content is an empty clip, which serves as a layer.
ClipContent parseClipContent(const Json& json, const std::string& path,
                             const ClipResolver& resolve) {
  Json clip = json.value("clip", Json::object());
  ClipContent content;
  if (clip.is_string()) {
    content.definition = resolve(clip, json.value("with", Json::object()));
  } else {
    // An inline clip takes the width and height of its box as its size; emplace leaves a size of
    // its own untouched.
    if (json.contains("box")) clip.emplace("size", Json{json["box"].at(2), json["box"].at(3)});
    content.definition = parseClip(path, clip, resolve);
  }
  // The start frame is looked up in the child's own clip, not in the parent, so it can be one of
  // that clip's labels.
  content.startFrame = parseFrame(json.value("start", Json(1)), *content.definition);
  return content;
}

// Only a clip may go without a box: it then sits at "at" in its definition's size. Other content
// throws.
Rect parseBox(const Json& json, const Placement& child) {
  const auto* clip = std::get_if<ClipContent>(&child.content);
  if (clip && !json.contains("box")) {
    const auto at = parsePair<Point>(json, "at");
    return {at.x, at.y, clip->definition->size.width, clip->definition->size.height};
  }
  const auto box = json.at("box").get<std::array<double, 4>>();
  return {box[0], box[1], box[2], box[3]};
}

// Pose properties stand directly among the child's keys, for example "alpha": 0.5. If several
// kinds of content are given, the first in the order picture, fill, text, clip wins. The content
// must be read before the box, which may depend on the clip's size.
Placement parseChild(const Json& json, const ClipDefinition& parent, const ClipResolver& resolve) {
  Placement child;
  for (const auto& [key, value] : json.items()) {
    if (!childKeys.contains(key)) child.pose.*choose(poseProperties, key) = value.get<double>();
  }
  child.name = json.value("name", "");
  if (json.contains("picture")) {
    child.content = PictureContent{json["picture"]};
  } else if (json.contains("fill")) {
    child.content = FillContent{parseColor(json, "fill")};
  } else if (json.contains("text")) {
    child.content = parseText(json);
  } else {
    child.content = parseClipContent(json, parent.name + "." + child.name, resolve);
  }
  child.box = parseBox(json, child);
  child.presence = parsePresence(json.value("on", Json()), parent);
  child.visible = json.value("visible", true);
  child.appearance = parseAppearance(json);
  child.tracks = parseTracks(json.value("keys", Json::object()));
  return child;
}

// The frame count comes first because parseFrame checks against it, and labels come before stops
// and jumps, which may use them. A jump's origin must be a number, while its target may be a
// label.
void parseTimeline(const Json& json, ClipDefinition& clip) {
  clip.frames = json.value("frames", 1);
  clip.plays = json.value("plays", false);
  // Named, because items() only refers to its object and would outlive a temporary in the loop.
  const Json labels = json.value("labels", Json::object());
  for (const auto& [label, frame] : labels.items()) clip.labels[label] = parseFrame(frame, clip);
  for (const Json& frame : json.value("stops", Json())) clip.stops.insert(parseFrame(frame, clip));
  const Json jumps = json.value("jumps", Json::object());
  for (const auto& [from, to] : jumps.items()) clip.jumps[std::stoi(from)] = parseFrame(to, clip);
}

}  // namespace

std::shared_ptr<const ClipDefinition> parseClip(const std::string& name, const Json& json,
                                                const ClipResolver& resolve) {
  for (const auto& item : json.items()) {
    if (!clipKeys.contains(item.key())) throw std::runtime_error("unknown key " + item.key());
  }
  auto clip = std::make_shared<ClipDefinition>();
  clip->name = name;
  clip->size = parsePair<Size>(json, "size");
  clip->mask = json.value("mask", false);
  parseTimeline(json, *clip);

  // The origin shifts each child's box: with an origin of 100, 50, a box at 10, 20 ends up at 110,
  // 70.
  const auto origin = parsePair<Point>(json, "origin");
  for (const Json& item : json.value("children", Json())) {
    Placement& child = clip->children.emplace_back(parseChild(item, *clip, resolve));
    child.box.x += origin.x;
    child.box.y += origin.y;
  }
  // Resolved without arguments while parsing, and kept alive by this definition.
  for (const Json& used : json.value("uses", Json())) {
    clip->uses.push_back(resolve(used, Json::object()));
  }
  return clip;
}

}  // namespace platform

/*
 * Rewrites clip descriptions as JSON before they are parsed. One step lays a derived clip over its
 * base, matching children by name; the other fills in `${name}` placeholders from a scope of
 * parameters and unrolls `each` lists. Merging leaves placeholders as they are, so they are
 * resolved only when the clip is instantiated. Bad input ends in an exception.
 */
#include "platform/scene/ClipTemplates.h"

#include <algorithm>
#include <stdexcept>

namespace platform::clip_templates {
namespace {

Json::iterator findChild(Json& children, const Json& name) {
  return std::find_if(children.begin(), children.end(), [&](const Json& child) {
    return child.contains("name") && child["name"] == name;
  });
}

// A child whose name is already there is patched in place and keeps its position, and a null in
// the patch removes that key. An unnamed child matches nothing and is added, at the end unless
// `before` names a sibling.
void mergeChild(Json& children, Json child) {
  const auto same = findChild(children, child.value("name", Json()));
  if (same != children.end()) {
    same->merge_patch(child);
    return;
  }
  auto place = children.end();
  if (child.contains("before")) {
    place = findChild(children, child["before"]);
    if (place == children.end()) throw std::runtime_error("no child " + child["before"].dump());
    child.erase("before");
  }
  children.insert(place, std::move(child));
}

const Json& parameter(const Json& scope, const std::string& name) {
  if (!scope.contains(name) || scope[name].is_null()) {
    throw std::runtime_error("no value for the parameter " + name);
  }
  return scope[name];
}

// Text that is one whole placeholder keeps the type of its value: with n = 5, "${n}" becomes the
// number 5 but "row${n}" the string "row5".
Json substituteText(std::string text, const Json& scope) {
  for (auto from = text.find("${"); from != std::string::npos; from = text.find("${", from)) {
    const auto to = text.find('}', from);
    if (to == std::string::npos) throw std::runtime_error("unclosed parameter in " + text);
    const Json& value = parameter(scope, text.substr(from + 2, to - from - 2));
    if (from == 0 && to + 1 == text.size()) return value;
    text.replace(from, to + 1 - from, value.is_string() ? value.get<std::string>() : value.dump());
  }
  return text;
}

Json substitute(const Json& value, const Json& scope);

void appendRepeated(Json& list, Json item, const Json& scope) {
  // The list is substituted first, so it may itself be a parameter. Each set then overrides the
  // outer scope for one copy: a child "s${i}" with sets i = 1 and i = 2 yields s1 and s2.
  const Json sets = substitute(item["each"], scope);
  item.erase("each");
  for (const Json& set : sets) {
    Json inner = scope;
    inner.update(set);
    list.push_back(substitute(item, inner));
  }
}

Json substitute(const Json& value, const Json& scope) {
  if (value.is_string()) return substituteText(value, scope);
  if (value.is_primitive()) return value;
  // Starting from the same type keeps an empty object or array from turning into null.
  Json result(value.type());
  for (const auto& [key, item] : value.items()) {
    if (value.is_object()) {
      const Json name = substituteText(key, scope);
      result[name.is_string() ? name.get<std::string>() : name.dump()] = substitute(item, scope);
    } else if (item.contains("each")) {
      appendRepeated(result, item, scope);
    } else {
      result.push_back(substitute(item, scope));
    }
  }
  return result;
}

}  // namespace

Json extend(Json base, const Json& derived) {
  for (const auto& [key, value] : derived.items()) {
    if (key == "children") {
      if (!base.contains(key)) base[key] = Json::array();
      for (const Json& child : value) mergeChild(base[key], child);
    } else if (key == "params" || key == "labels") {
      base[key].update(value);
    } else if (key != "extends") {
      base[key] = value;
    }
  }
  return base;
}

Json instantiate(Json clip, const Json& arguments) {
  // The declared defaults also serve as the list of accepted arguments. A parameter left null must
  // be given a value if the clip refers to it.
  Json scope = clip.value("params", Json::object());
  clip.erase("params");
  for (const auto& [name, value] : arguments.items()) {
    if (!scope.contains(name)) throw std::runtime_error("unknown parameter " + name);
    scope[name] = value;
  }
  return substitute(clip, scope);
}

}  // namespace platform::clip_templates

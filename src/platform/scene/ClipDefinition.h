#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "platform/scene/Geometry.h"
#include "platform/scene/Pose.h"

namespace platform {

struct ClipDefinition;

struct PictureContent {
  std::string name;
};

struct FillContent {
  Color color;
};

enum class Align { Left, Center, Right };

struct TextStyle {
  std::string font = "sans";
  double fontSize = 14;
  Color color;
  Color outline;
  double outlineWidth = 0;
  Align align = Align::Center;
  bool wrap = false;
  int columns = 1;

  auto operator<=>(const TextStyle&) const = default;
};

struct TextContent {
  std::string text;
  TextStyle style;
};

struct ClipContent {
  std::shared_ptr<const ClipDefinition> definition;
  int startFrame = 1;
};

/// How a node is drawn and how it takes touches, apart from what it shows.
struct Appearance {
  Point pivot{0.5, 0.5};
  Color tint;
  bool additive = false;
  double pressScale = 1;
  bool blocksTouch = false;
};

/// One child on a clip's timeline.
struct Placement {
  struct FrameRange {
    int first;
    int last;
  };

  std::string name;
  std::variant<PictureContent, FillContent, TextContent, ClipContent> content;
  Rect box;
  std::vector<FrameRange> presence;
  bool visible = true;
  Appearance appearance;
  Pose pose;
  std::vector<Track> tracks;

  bool isPresentOn(int frame) const;
  Pose poseOn(int frame) const;
};

/// What all instances of a clip share. docs/assets.md describes the file it is read from.
struct ClipDefinition {
  std::string name;
  Size size;
  int frames = 1;
  std::map<std::string, int, std::less<>> labels;
  bool plays = false;
  std::set<int> stops;
  std::map<int, int> jumps;
  bool mask = false;
  std::vector<Placement> children;
  std::vector<std::shared_ptr<const ClipDefinition>> uses;

  /// Both throw for a frame that the clip does not have. Frame 0 means frame 1.
  int frameOf(std::string_view label) const;
  int frameOf(int number) const;

  int frameAfter(int frame) const;
};

}  // namespace platform

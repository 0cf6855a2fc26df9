#pragma once

#include <vector>

namespace platform {

/// How a node departs from its resting place and look.
struct Pose {
  double dx = 0;
  double dy = 0;
  double scale = 1;
  double scaleX = 1;
  double scaleY = 1;
  double rotation = 0;
  double alpha = 1;
  double light = 1;
};

enum class Ease { Linear, In, Out, InOut, Back, Step };

/// One property of a pose over the frames of a timeline.
struct Track {
  struct Key {
    int frame;
    double value;
    Ease ease;  ///< Shapes the way from the key before to this one.
  };

  double Pose::*property;
  std::vector<Key> keys;  ///< In frame order, never empty.

  double valueAt(int frame) const;
};

}  // namespace platform

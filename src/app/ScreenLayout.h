#pragma once

#include "platform/scene/Geometry.h"

namespace casino {

/// Where everything stands on a screen, in pixels. Only the main area of a page is sure to be in
/// sight; its margins fill whatever is left.
struct ScreenLayout {
  /// The width-to-height ratios of the drawings at their natural size.
  struct Ratios {
    double verticalBar;
    double horizontalBar;
    double messageBox;
  };

  ScreenLayout(platform::Size screen, Ratios ratios);

  /// The bar stands on whichever side leaves the larger game area.
  bool isBarVertical;
  platform::Rect bar;
  platform::Rect gamePage;
  platform::Rect bonusPage;
  platform::Rect messageBox;
};

/// A drawing of this ratio at the full height of the screen, centred.
platform::Rect fullHeightBox(platform::Size screen, double ratio);

}  // namespace casino

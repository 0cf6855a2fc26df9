/*
 * Compares the rectangles that ScreenLayout computes from a screen size and fixed ratios with
 * exact expected values.
 */
#include "app/ScreenLayout.h"

#include <gtest/gtest.h>

namespace casino {
namespace {

using platform::Rect;

// The cases below show how these are used: an upright bar is 0.2 of the height, so 320 gives 64,
// while a flat one is a tenth of the width, so 480 gives 48.
constexpr ScreenLayout::Ratios ratios{.verticalBar = 0.2, .horizontalBar = 10, .messageBox = 4};

TEST(ScreenLayout, TheBarLeavesTheLargestGameArea) {
  const struct {
    platform::Size screen;
    Rect bar;
    Rect gamePage;
  } cases[]{
      {{576, 320}, {512, 0, 64, 320}, {-209, -67, 930, 454}},
      {{400, 240}, {352, 0, 48, 240}, {-152, -40, 657, 320}},
      {{480, 320}, {0, 272, 480, 48}, {-155, -57, 791, 386}},
      {{320, 240}, {0, 208, 320, 32}, {-139, -42, 597, 291}},
  };
  for (const auto& [screen, bar, gamePage] : cases) {
    const ScreenLayout layout(screen, ratios);
    EXPECT_EQ(layout.bar, bar) << screen.width;
    EXPECT_EQ(layout.gamePage, gamePage) << screen.width;
  }
  EXPECT_EQ(ScreenLayout({576, 320}, ratios).messageBox, (Rect{57, 32, 399, 100}));
}

TEST(ScreenLayout, TheBonusAreaFitsTheWholeScreen) {
  // Centred on the full screen, with no bar taken off: (400 - 480) / 2 and (240 - 320) / 2 are
  // both -40.
  EXPECT_EQ(ScreenLayout({400, 240}, ratios).bonusPage, (Rect{-40, -40, 480, 320}));
  EXPECT_EQ(ScreenLayout({320, 300}, ratios).bonusPage, (Rect{-80, -10, 480, 320}));
}

}  // namespace
}  // namespace casino

/*
 * Computes the boxes of the bar, the pages and the message box from the screen size and the ratios
 * of the drawings. The constructor picks the side of the bar, fits the game area into the rest,
 * and derives the game page and the message box from that area. The bonus page is fitted to the
 * whole screen, regardless of the bar.
 */
#include "app/ScreenLayout.h"

#include "support/Basics.h"

namespace casino {
namespace {

using platform::Rect;
using platform::Size;

constexpr Size gameMainArea{670, 430};
constexpr Size gameOriginal{1250, 610};
constexpr Size bonusMainArea{640, 480};
constexpr Size bonusOriginal{960, 640};

/// The largest box of this shape that fits the space.
Size fitted(Size shape, Size space) {
  // The tighter side decides: 670x430 in 1280x720 allows 1.91 by width and 1.67 by height, so the
  // box is about 1122x720.
  const double scale = std::min(space.width / shape.width, space.height / shape.height);
  return {shape.width * scale, shape.height * scale};
}

Rect centred(Size box, Size space) {
  return {(space.width - box.width) / 2, (space.height - box.height) / 2, box.width, box.height};
}

/// The whole drawing of a page whose main area, in its middle, is to cover this box.
Rect pageAround(Rect area, Size mainArea, Size original) {
  // The height is enough for the scale, since the area has the shape of the main area. A game area
  // of 670x430 at 0,0 gives a page of 1250x610 at -290,-90.
  const double scale = area.height / mainArea.height;
  return {roundHalfUp(area.x - (original.width - mainArea.width) / 2 * scale),
          roundHalfUp(area.y - (original.height - mainArea.height) / 2 * scale),
          roundHalfUp(original.width * scale), roundHalfUp(original.height * scale)};
}

Rect messageBoxIn(Rect area, double ratio) {
  const double width = roundHalfUp(0.8 * area.width);
  return {roundHalfUp(area.x + (area.width - width) / 2), roundHalfUp(0.1 * area.height) + area.y,
          width, roundHalfUp(width / ratio)};
}

}  // namespace

ScreenLayout::ScreenLayout(Size screen, Ratios ratios) {
  const auto [width, height] = screen;
  const double game = gameMainArea.ratio();
  // With screen ratio r, game ratio g and bar ratios v and h, the two game areas are equal where
  // (r - v) / g = 1 - r / h. Solved for r, that is this limit. For v = 0.2 and h = 5 it is about
  // 1.34, so a 1280x720 screen would get the vertical bar.
  isBarVertical = screen.ratio() >= (game + ratios.verticalBar) * ratios.horizontalBar /
                                        (game + ratios.horizontalBar);

  // The area is sized by the bar's exact thickness, and centred beside its rounded one.
  Rect area;
  if (isBarVertical) {
    const double thickness = ratios.verticalBar * height;
    bar = {width - roundHalfUp(thickness), 0, roundHalfUp(thickness), height};
    area = centred(fitted(gameMainArea, {width - thickness, height}), {bar.x, height});
    // Here the width is the limit and the area fills it, so centring would only add a fraction of
    // a pixel from the bar's rounding.
    if (screen.ratio() < game + ratios.verticalBar) area.x = 0;
  } else {
    const double thickness = width / ratios.horizontalBar;
    bar = {0, height - roundHalfUp(thickness), width, roundHalfUp(thickness)};
    area = centred(fitted(gameMainArea, {width, height - thickness}), {width, bar.y});
    // The same holds for the height above a horizontal bar.
    if (width >= game * (height - thickness)) area.y = 0;
  }
  gamePage = pageAround(area, gameMainArea, gameOriginal);
  messageBox = messageBoxIn(area, ratios.messageBox);
  bonusPage =
      pageAround(centred(fitted(bonusMainArea, screen), screen), bonusMainArea, bonusOriginal);
}

Rect fullHeightBox(Size screen, double ratio) {
  // A drawing wider than the screen starts left of it: ratio 2 on 1280x720 gives a width of 1440
  // and an x of -80.
  const double width = roundHalfUp(screen.height * ratio);
  return {roundHalfUp((screen.width - width) / 2), 0, width, screen.height};
}

}  // namespace casino

#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>

namespace platform {

struct Point {
  double x = 0;
  double y = 0;

  friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  friend Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
  bool operator==(const Point&) const = default;
};

struct Size {
  double width = 0;
  double height = 0;

  double ratio() const { return width / height; }
  Size landscape() const { return {std::max(width, height), std::min(width, height)}; }
  bool operator==(const Size&) const = default;
};

struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  Point centre() const { return {x + width / 2, y + height / 2}; }
  bool contains(Point p) const {
    return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
  }
  bool operator==(const Rect&) const = default;

  static Rect spanning(Point from, Point to) {
    return {std::min(from.x, to.x), std::min(from.y, to.y), std::abs(to.x - from.x),
            std::abs(to.y - from.y)};
  }

  /// The smallest box that holds both.
  friend Rect operator|(const Rect& a, const Rect& b) {
    return spanning(
        {std::min(a.x, b.x), std::min(a.y, b.y)},
        {std::max(a.x + a.width, b.x + b.width), std::max(a.y + a.height, b.y + b.height)});
  }
};

/// What two boxes share; nothing if they only touch or lie apart.
inline std::optional<Rect> overlap(const Rect& a, const Rect& b) {
  const Point from{std::max(a.x, b.x), std::max(a.y, b.y)};
  const Point to{std::min(a.x + a.width, b.x + b.width), std::min(a.y + a.height, b.y + b.height)};
  if (to.x <= from.x || to.y <= from.y) return std::nullopt;
  return Rect::spanning(from, to);
}

struct Color {
  std::uint8_t red = 255;
  std::uint8_t green = 255;
  std::uint8_t blue = 255;

  friend Color operator*(Color a, Color b) {
    const auto mix = [](int p, int q) { return static_cast<std::uint8_t>(p * q / 255); };
    return {mix(a.red, b.red), mix(a.green, b.green), mix(a.blue, b.blue)};
  }
  auto operator<=>(const Color&) const = default;
};

/// An affine map: (x, y) becomes (a x + c y + tx, b x + d y + ty).
struct Transform {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Transform translation(Point by) { return {1, 0, 0, 1, by.x, by.y}; }
  static Transform scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
  static Transform rotation(double degrees) {
    const double angle = degrees * std::numbers::pi / 180;
    return {std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle), 0, 0};
  }

  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  double determinant() const { return a * d - b * c; }

  /// The upright box spanned by the images of two opposite corners of a box at the origin.
  Rect apply(Size size) const {
    return Rect::spanning(apply(Point{}), apply(Point{size.width, size.height}));
  }

  /// The upright box that holds the whole image of a box at the origin, also when it is turned.
  Rect bounds(Size size) const {
    return apply(size) | Rect::spanning(apply(Point{size.width, 0}), apply(Point{0, size.height}));
  }

  Transform inverse() const {
    const double k = 1 / determinant();
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
  }

  /// First inner, then outer.
  friend Transform operator*(const Transform& outer, const Transform& inner) {
    const Point shift = outer.apply(Point{inner.tx, inner.ty});
    return {outer.a * inner.a + outer.c * inner.b,
            outer.b * inner.a + outer.d * inner.b,
            outer.a * inner.c + outer.c * inner.d,
            outer.b * inner.c + outer.d * inner.d,
            shift.x,
            shift.y};
  }
};

}  // namespace platform

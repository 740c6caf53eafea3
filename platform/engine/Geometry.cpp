/*
 * Computes overlaps and unions of rectangles, and the boxes, products and inverses of affine
 * transforms.
 */
#include "platform/engine/Geometry.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

Rect between(float left, float bottom, float right, float top) {
  return {{left, bottom}, {right - left, top - bottom}};
}

}  // namespace

Rect Rect::intersection(const Rect& other) const {
  if (!intersects(other)) return {};
  return between(std::max(left(), other.left()), std::max(bottom(), other.bottom()),
                 std::min(right(), other.right()), std::min(top(), other.top()));
}

Rect Rect::united(const Rect& other) const {
  if (isEmpty()) return other;
  if (other.isEmpty()) return *this;
  return between(std::min(left(), other.left()), std::min(bottom(), other.bottom()),
                 std::max(right(), other.right()), std::max(top(), other.top()));
}

Rect Transform::apply(const Rect& rect) const {
  const Vec2 corner = apply(rect.origin);
  const Vec2 across{a * rect.size.width, b * rect.size.width};
  const Vec2 up{c * rect.size.height, d * rect.size.height};
  // Each edge pushes the box out only to the side it points to. A quarter turn with b = 1 and c =
  // -1 takes a 2 × 1 rectangle at the origin to across (0, 2) and up (-1, 0), so the box runs from
  // (-1, 0) to (0, 2).
  return between(corner.x + std::min(across.x, 0.f) + std::min(up.x, 0.f),
                 corner.y + std::min(across.y, 0.f) + std::min(up.y, 0.f),
                 corner.x + std::max(across.x, 0.f) + std::max(up.x, 0.f),
                 corner.y + std::max(across.y, 0.f) + std::max(up.y, 0.f));
}

Transform Transform::then(const Transform& outer) const {
  // The shift is a point and passes through all of `outer`; the other four are directions, which
  // its shift leaves alone.
  const Vec2 origin = outer.apply(Vec2{tx, ty});
  return {outer.a * a + outer.c * b,
          outer.b * a + outer.d * b,
          outer.a * c + outer.c * d,
          outer.b * c + outer.d * d,
          origin.x,
          origin.y};
}

Transform Transform::inverted() const {
  constexpr float kFarAway = std::numeric_limits<float>::max();
  const float det = a * d - b * c;
  if (det == 0) return {0, 0, 0, 0, kFarAway, kFarAway};
  // Scale 2 with tx 6 takes x 1 to 8; the inverse has scale 0.5 and tx -12 / 4 = -3, which takes 8
  // back to 1.
  return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

}  // namespace engine

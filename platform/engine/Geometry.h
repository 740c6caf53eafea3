// Points, sizes, rectangles, colours and affine transforms. In the scene, y grows upwards.
#pragma once

#include <cstdint>

namespace engine {

struct Vec2 {
  float x = 0;
  float y = 0;

  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
  constexpr float lengthSquared() const { return x * x + y * y; }
  bool operator==(const Vec2&) const = default;
};

struct Size {
  float width = 0;
  float height = 0;

  constexpr Vec2 centre() const { return {width / 2, height / 2}; }
  constexpr bool isEmpty() const { return !(width > 0 && height > 0); }
  bool operator==(const Size&) const = default;
};

struct Rect {
  Vec2 origin;
  Size size;

  constexpr float left() const { return origin.x; }
  constexpr float right() const { return origin.x + size.width; }
  constexpr float bottom() const { return origin.y; }
  constexpr float top() const { return origin.y + size.height; }
  constexpr Vec2 centre() const { return origin + size.centre(); }
  constexpr bool isEmpty() const { return size.isEmpty(); }

  // The edges count as inside, but an empty rectangle holds nothing.
  constexpr bool contains(Vec2 point) const {
    return !isEmpty() && point.x >= left() && point.x <= right() && point.y >= bottom() && point.y <= top();
  }
  constexpr bool intersects(const Rect& other) const {
    return left() < other.right() && other.left() < right() && bottom() < other.top() &&
           other.bottom() < top() && !isEmpty() && !other.isEmpty();
  }
  Rect intersection(const Rect& other) const;
  Rect united(const Rect& other) const;
  bool operator==(const Rect&) const = default;
};

struct Color {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 255;

  constexpr Color withAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};

// Maps (x, y) to (a·x + c·y + tx, b·x + d·y + ty).
struct Transform {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // The smallest upright rectangle around the transformed one.
  Rect apply(const Rect& rect) const;
  // This transform first, then `outer`.
  Transform then(const Transform& outer) const;
  // A transform that flattens the plane has no inverse; the result then maps every point far away.
  Transform inverted() const;
  constexpr bool isUpright() const { return b == 0 && c == 0; }
};

// Which point of a node its position names, as a fraction of its size.
namespace anchor {
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kBottomRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kCentre{0.5f, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kTopRight{1, 1};
}  // namespace anchor

}  // namespace engine

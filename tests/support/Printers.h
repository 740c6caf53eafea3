// How the engine's values appear in a failed expectation.
#pragma once

#include <ostream>

#include "platform/engine/Geometry.h"

namespace engine {

// GoogleTest finds these overloads through the namespace of their argument, so they must stay in
// engine.
inline void PrintTo(const Vec2& point, std::ostream* out) {
  *out << '(' << point.x << ", " << point.y << ')';
}

inline void PrintTo(const Size& size, std::ostream* out) { *out << size.width << " x " << size.height; }

// Prints the size before the origin, as in "10 x 20 at (1, 2)".
inline void PrintTo(const Rect& rect, std::ostream* out) {
  PrintTo(rect.size, out);
  PrintTo(rect.origin, &(*out << " at "));
}

// The unary plus promotes each channel to int, so that a byte prints as a number and not as a
// character.
inline void PrintTo(const Color& color, std::ostream* out) {
  *out << "rgba(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ')';
}

}  // namespace engine

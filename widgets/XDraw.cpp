/*
 * Builds a sector from thin triangles and records its smallest coordinates on the way, which a
 * caller can use to place things inside it.
 */
#include "widgets/XDraw.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ShapeNode.h"

void XDraw::drawSolidSector(float radius, float innerRadius, float angle, int segments, Color color) {
  setContentSize({radius, radius});
  minX = minY = radius;
  // Every point asked for here also counts towards the minimum, including the apex of a solid
  // sector.
  const auto corner = [&](int edge, float distance) {
    const float turned = angle * static_cast<float>(edge) / static_cast<float>(segments);
    const Vec2 point = Vec2{std::sin(turned), std::cos(turned)} * distance;
    minX = std::min(minX, point.x);
    minY = std::min(minY, point.y);
    return point;
  };
  auto* shape = add(engine::ShapeNode::create());
  for (int edge = 0; edge < segments; ++edge) {
    const Vec2 outer = corner(edge, radius);
    const Vec2 nextInner = corner(edge + 1, innerRadius);
    // A ring needs two triangles for each segment; without a hole the inner points coincide and
    // one is enough.
    if (innerRadius != 0) shape->drawTriangle(outer, corner(edge, innerRadius), nextInner, color);
    shape->drawTriangle(outer, corner(edge + 1, radius), nextInner, color);
  }
}

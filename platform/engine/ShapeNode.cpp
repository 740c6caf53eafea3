/*
 * Collects lines and triangles in one shape that the canvas draws whole. Each addition goes
 * through grow, which renews the shape's id, widens its bounds and reports the changed look.
 */
#include "platform/engine/ShapeNode.h"

namespace engine {

void ShapeNode::drawLine(Vec2 from, Vec2 to, Color color) {
  shape_.lines.push_back({from, to, color});
  grow({from, to});
}

void ShapeNode::drawOutline(const Rect& rect, Color color) {
  const Vec2 bottomRight{rect.right(), rect.bottom()};
  const Vec2 topRight{rect.right(), rect.top()};
  const Vec2 topLeft{rect.left(), rect.top()};
  drawLine(rect.origin, bottomRight, color);
  drawLine(bottomRight, topRight, color);
  drawLine(topRight, topLeft, color);
  drawLine(topLeft, rect.origin, color);
}

void ShapeNode::drawTriangle(Vec2 a, Vec2 b, Vec2 c, Color color) {
  shape_.triangles.push_back({{a, b, c}, color});
  grow({a, b, c});
}

void ShapeNode::grow(std::initializer_list<Vec2> points) {
  static std::size_t lastId = 0;
  // One counter serves all nodes, so two drawings never get the same id here, and a changed
  // drawing never keeps its old one.
  shape_.id = ++lastId;
  // A unit of margin holds the width of a line and the soft edge of a triangle.
  for (const Vec2 point : points) shape_.bounds = shape_.bounds.united({point - Vec2{1, 1}, {2, 2}});
  lookChanged();
}

void ShapeNode::draw(Canvas& canvas, const Transform& toFrame) const { canvas.drawShape(shape_, toFrame); }

}  // namespace engine

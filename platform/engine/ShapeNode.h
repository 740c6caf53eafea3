// A drawing of lines and filled triangles, in the node's own space.
#pragma once

#include "platform/engine/Graphics.h"
#include "platform/engine/Node.h"

namespace engine {

class ShapeNode : public Node {
 public:
  static ShapeNode* create() { return make<ShapeNode>(); }

  void drawLine(Vec2 from, Vec2 to, Color color);
  void drawOutline(const Rect& rect, Color color);
  void drawTriangle(Vec2 a, Vec2 b, Vec2 c, Color color);
  const Shape& shape() const { return shape_; }

 protected:
  void draw(Canvas& canvas, const Transform& toFrame) const override;
  Rect ownBounds() const override { return shape_.bounds; }

 private:
  void grow(std::initializer_list<Vec2> points);

  Shape shape_;
};

}  // namespace engine

// Shows its children only inside its own rectangle, or only where a stencil is drawn.
#pragma once

#include "platform/engine/ShapeNode.h"

namespace engine {

class ClipNode : public Node {
 public:
  static ClipNode* create(Size size) { return make<ClipNode>(size); }
  bool init(Size size);

  // Takes the stencil's drawing as it is now, in this node's own space.
  void setStencil(const ShapeNode& stencil);

 protected:
  std::optional<Rect> clipBounds() const override;
  void pushClip(Canvas& canvas, const Transform& toFrame) const override;

 private:
  std::optional<Shape> stencil_;
};

}  // namespace engine

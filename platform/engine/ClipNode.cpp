/*
 * Clips to the node's own content rectangle until a stencil is set; from then on its copy of the
 * stencil's shape decides both bounds and clip.
 */
#include "platform/engine/ClipNode.h"

namespace engine {

bool ClipNode::init(Size size) {
  setContentSize(size);
  return true;
}

void ClipNode::setStencil(const ShapeNode& stencil) {
  stencil_ = stencil.shape();
  lookChanged();
}

std::optional<Rect> ClipNode::clipBounds() const {
  return stencil_ ? stencil_->bounds : Rect{{}, getContentSize()};
}

void ClipNode::pushClip(Canvas& canvas, const Transform& toFrame) const {
  if (stencil_) {
    canvas.pushClip(*stencil_, toFrame);
  } else {
    Node::pushClip(canvas, toFrame);
  }
}

}  // namespace engine

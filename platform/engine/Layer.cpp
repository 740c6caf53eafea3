/*
 * Sizes a plain layer to the scene and fills a coloured one, unless its alpha is zero.
 */
#include "platform/engine/Layer.h"

#include "platform/engine/Director.h"

namespace engine {

bool Layer::init() {
  // Qualified, so no derived override runs.
  Node::setContentSize(sceneSize());
  return true;
}

bool ColorLayer::init(Color color, Size size) {
  setColor(color);
  setContentSize(size);
  return true;
}

void ColorLayer::draw(Canvas& canvas, const Transform& toFrame) const {
  if (getColor().a > 0) canvas.fill(ownBounds(), getColor(), toFrame);
}

}  // namespace engine

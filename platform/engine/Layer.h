// Layers: containers that start as large as the window and are placed by their bottom-left corner
// until they are given another anchor.
#pragma once

#include "platform/engine/Node.h"

namespace engine {

class Layer : public Node {
 public:
  bool init();
};

// A rectangle filled with the node's colour.
class ColorLayer : public Layer {
 public:
  static ColorLayer* create(Color color, Size size) { return make<ColorLayer>(color, size); }
  bool init(Color color, Size size);

 protected:
  void draw(Canvas& canvas, const Transform& toFrame) const override;
  Rect ownBounds() const override { return {{}, getContentSize()}; }
};

}  // namespace engine

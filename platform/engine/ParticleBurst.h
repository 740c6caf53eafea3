// Particles that fly out from the node's origin in the shape of a flower, changing colour as they go.
#pragma once

#include "platform/engine/Graphics.h"
#include "platform/engine/Node.h"

namespace engine {

class ParticleBurst : public Node {
 public:
  struct Look {
    std::string picture;
    int count = 0;
    Color startColor;
    Color endColor;
    float seconds = 0;
  };

  static ParticleBurst* create(const Look& look) { return make<ParticleBurst>(look); }
  bool init(const Look& look);

 protected:
  void draw(Canvas& canvas, const Transform& toFrame) const override;
  Rect ownBounds() const override;

 private:
  Look look_;
  std::shared_ptr<const Texture> texture_;
  float progress_ = 0;
};

}  // namespace engine

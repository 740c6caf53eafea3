// A picture, placed by its centre and as large as its texture. Without a texture it is 0 × 0.
#pragma once

#include "platform/engine/Graphics.h"
#include "platform/engine/Node.h"

namespace engine {

class Sprite : public Node {
 public:
  // A file that cannot be loaded leaves the sprite empty.
  static Sprite* create(const std::string& file = "") { return make<Sprite>(file); }
  bool init(const std::string& file = "");

  // False, and no change, when the file cannot be loaded.
  bool setPicture(const std::string& file);
  // The name under which the shown picture was loaded; empty for a texture given directly.
  const std::string& getPicture() const { return file_; }
  void setTexture(std::shared_ptr<const Texture> texture);
  bool hasTexture() const { return texture_ != nullptr; }
  const Texture* getTexture() const { return texture_.get(); }

 protected:
  void draw(Canvas& canvas, const Transform& toFrame) const override;
  Rect ownBounds() const override { return {{}, texture_ ? texture_->size : Size{}}; }

 private:
  std::shared_ptr<const Texture> texture_;
  std::string file_;
};

}  // namespace engine

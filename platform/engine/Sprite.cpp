/*
 * Shows one texture and keeps the node's content size equal to it, whether the texture is loaded
 * by name or given directly.
 */
#include "platform/engine/Sprite.h"

#include "platform/engine/Director.h"

namespace engine {

bool Sprite::init(const std::string& file) {
  setAnchor(anchor::kCentre);
  if (!file.empty()) setPicture(file);
  return true;
}

bool Sprite::setPicture(const std::string& file) {
  auto texture = director().textures().load(file);
  if (!texture) return false;
  setTexture(std::move(texture));
  // Has to follow setTexture, which clears the name.
  file_ = file;
  return true;
}

void Sprite::setTexture(std::shared_ptr<const Texture> texture) {
  // Compared before the move, which leaves the parameter empty.
  if (texture != texture_) lookChanged();
  texture_ = std::move(texture);
  file_.clear();
  setContentSize(ownBounds().size);
}

void Sprite::draw(Canvas& canvas, const Transform& toFrame) const {
  director().textures().drawn(*texture_);
  canvas.drawTexture(*texture_, getColor(), toFrame);
}

}  // namespace engine

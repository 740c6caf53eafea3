// A text in a system font: white until it is coloured, placed by its centre, as large as its text.
#pragma once

#include "platform/engine/Graphics.h"
#include "platform/engine/Node.h"

namespace engine {

class Label : public Node {
 public:
  static Label* create(const std::string& text, const TextStyle& style) { return make<Label>(text, style); }
  bool init(const std::string& text, const TextStyle& style);

  void setText(const std::string& text);
  const std::string& getText() const { return text_; }
  const TextStyle& getStyle() const { return style_; }

 protected:
  void draw(Canvas& canvas, const Transform& toFrame) const override;
  Rect ownBounds() const override { return {{}, textSize_}; }

 private:
  std::string text_;
  TextStyle style_;
  Size textSize_;
};

}  // namespace engine

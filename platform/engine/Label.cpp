/*
 * Measures a text whenever it changes, and draws it with that stored size.
 */
#include "platform/engine/Label.h"

#include "platform/engine/Director.h"

namespace engine {

bool Label::init(const std::string& text, const TextStyle& style) {
  style_ = style;
  setAnchor(anchor::kCentre);
  setText(text);
  return true;
}

void Label::setText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  textSize_ = director().backend().typesetter->measure(text_, style_);
  setContentSize(textSize_);
  // setContentSize reports only a changed size, but a new text of equal size must be redrawn too.
  lookChanged();
}

void Label::draw(Canvas& canvas, const Transform& toFrame) const {
  canvas.drawText(text_, style_, textSize_, getColor(), toFrame);
}

}  // namespace engine

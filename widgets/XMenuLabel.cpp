/*
 * Makes the label before the base init, which sizes the button by it and centres it.
 */
#include "widgets/XMenuLabel.h"

bool XMenuLabel::init(const std::string& text, const XMenuListener& callback, const std::string& font,
                      unsigned fontSize, Color color) {
  textLabel = Label::create(text, {.size = static_cast<float>(fontSize), .font = font});
  textLabel->setColor(color);
  setListener(callback);
  return XMenuNode::init(textLabel);
}

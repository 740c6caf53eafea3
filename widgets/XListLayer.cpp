#include "widgets/XListLayer.h"

#include "app/Pictures.h"
#include "platform/engine/ShapeNode.h"

bool XListLayer::init() {
  if (!XLayer::init()) return false;
  setContentSize({200, 50});
  return true;
}

// The outline lies over whatever the owner puts in the box.
void XListLayer::build() {
  setBackColor(theme::kWhite);
  add(engine::ShapeNode::create(), {}, 1)->drawOutline({{}, getContentSize()}, theme::kOutline);
  add(Sprite::create(pictures::kDropDownArrow), {width() - 10, centre().y}, anchor::kRight);
}

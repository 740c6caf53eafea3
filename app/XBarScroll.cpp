#include "app/XBarScroll.h"

#include "app/XBarActivity.h"

void XBarScroll::setLayerTitle(const std::string& text) {
  if (owner) owner->setLayerTitle(text);
}

void XBarScroll::addOtherMenuNode(XMenuNode* button) {
  if (owner) owner->addOtherMenu(button);
}

// A panel that is the scrolling body of a plain title-bar page (see navigation::wrap). It has its page
// only after it was created, so it sets the title in build().
#pragma once

#include "app/XLayer.h"

class XBarActivity;
class XMenuNode;

class XBarScroll : public XLayer {
 public:
  void setLayerTitle(const std::string& text);
  void addOtherMenuNode(XMenuNode* button);

  XBarActivity* owner = nullptr;
};

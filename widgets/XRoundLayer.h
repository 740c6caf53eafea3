// A layer of a given size. It draws nothing, so its colour is not used.
#pragma once

#include "app/XLayer.h"

class XRoundLayer : public XLayer {
 public:
  static XRoundLayer* create(Size size, Color color) { return engine::make<XRoundLayer>(size, color); }
  bool init(Size size, Color) {
    setContentSize(size);
    return true;
  }
};

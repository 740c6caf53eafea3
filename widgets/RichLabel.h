// Holds the place of a styled text: it has the given width and no height, and shows nothing.
#pragma once

#include "app/XLayer.h"

class RichLabel : public XLayer {
 public:
  static RichLabel* create(const std::string& text, const int& width) {
    return engine::make<RichLabel>(text, width);
  }
  bool init(const std::string& /*text*/, const int& width) {
    setContentSize({static_cast<float>(width), 0});
    return true;
  }
};

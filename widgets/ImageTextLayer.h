// An icon with a grey caption to its right, as large as the two together.
#pragma once

#include "app/XLayer.h"

class ImageTextLayer : public XLayer {
 public:
  static ImageTextLayer* create(const std::string& icon, const std::string& caption) {
    return engine::make<ImageTextLayer>(icon, caption);
  }
  // Without its icon, the row is the caption alone.
  bool init(const std::string& icon, const std::string& caption);
};

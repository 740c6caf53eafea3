// Not built yet: an empty page.
#pragma once

#include "app/XBarActivity.h"

class GoodsLayer : public XBarActivity {
 public:
  static GoodsLayer* create(const std::string&) { return engine::make<GoodsLayer>(); }
};

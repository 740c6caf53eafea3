// Not built yet: an empty page.
#pragma once

#include "app/XBarActivity.h"

class ShopingCarLayer : public XBarActivity {
 public:
  static ShopingCarLayer* create() { return engine::make<ShopingCarLayer>(); }
};

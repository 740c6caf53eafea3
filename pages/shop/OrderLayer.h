// Not built yet: an empty page.
#pragma once

#include "app/XBarActivity.h"

class OrderLayer : public XBarActivity {
 public:
  static OrderLayer* create(int) { return engine::make<OrderLayer>(); }
};

// Not built yet: an empty page.
#pragma once

#include "app/XBarActivity.h"

class UserOptionManagerLayer : public XBarActivity {
 public:
  static UserOptionManagerLayer* create() { return engine::make<UserOptionManagerLayer>(); }
};

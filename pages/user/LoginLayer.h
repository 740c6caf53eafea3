// Not built yet: an empty page.
#pragma once

#include "app/XBarActivity.h"

class LoginLayer : public XBarActivity {
 public:
  static LoginLayer* create(bool, bool) { return engine::make<LoginLayer>(); }
};

// Not built yet: an empty page.
#pragma once

#include "app/XBarActivity.h"

class UserOptionPage : public XBarActivity {
 public:
  static UserOptionPage* create() { return engine::make<UserOptionPage>(); }
};

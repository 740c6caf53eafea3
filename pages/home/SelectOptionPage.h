// Not built yet: an empty page.
#pragma once

#include "app/XBarActivity.h"

class SelectOptionPage : public XBarActivity {
 public:
  static SelectOptionPage* create() { return engine::make<SelectOptionPage>(); }
};

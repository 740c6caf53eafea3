// Not built yet: an empty page.
#pragma once

#include "app/XBarActivity.h"

class SearchLayer : public XBarActivity {
 public:
  static SearchLayer* create() { return engine::make<SearchLayer>(); }
};

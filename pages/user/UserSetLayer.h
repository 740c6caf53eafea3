// Not built yet: an empty page.
#pragma once

#include "app/XBarScroll.h"

class UserSetLayer : public XBarScroll {
 public:
  static UserSetLayer* create() { return engine::make<UserSetLayer>(); }
};

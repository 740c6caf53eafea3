// The list of pick-up points without the tab bar.
#pragma once

#include "pages/home/PickUpPage.h"

class SelectOptionManagerLayer : public PointListPage {
 public:
  static SelectOptionManagerLayer* create() { return engine::make<SelectOptionManagerLayer>(); }
  SelectOptionManagerLayer() : PointListPage(Type::InOptionManager) {}
};

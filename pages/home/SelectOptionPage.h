// The list of pick-up points as the tab bar's page.
#pragma once

#include "pages/home/PickUpPage.h"

class SelectOptionPage : public PointListPage {
 public:
  static SelectOptionPage* create() { return engine::make<SelectOptionPage>(); }
  SelectOptionPage() : PointListPage(Type::InOptionPage) {}
};

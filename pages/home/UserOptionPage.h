// The area chooser as the tab bar's page.
#pragma once

#include "pages/home/PickUpPage.h"

class UserOptionPage : public AreaChooserPage {
 public:
  static UserOptionPage* create() { return engine::make<UserOptionPage>(); }
  UserOptionPage() : AreaChooserPage(Type::InOptionPage) {}
};

// The area chooser as the home header, the checkout and the user centre open it.
#pragma once

#include "pages/home/PickUpPage.h"

class UserOptionManagerLayer : public AreaChooserPage {
 public:
  static UserOptionManagerLayer* create() { return engine::make<UserOptionManagerLayer>(); }
  UserOptionManagerLayer() : AreaChooserPage(Type::InOptionManager) {}
};

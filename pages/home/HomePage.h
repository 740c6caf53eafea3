// The root page: the header, the categories with their products, and the tab bar. It stays in the scene
// for the whole run.
#pragma once

#include "app/Activity.h"

class HomePage : public Activity {
 public:
  bool init();

  void SelectCat(const std::string&) {}

 protected:
  // The root is registered by its set-up, and nothing lies behind it to keep touches from.
  void joinScene() override {}
};

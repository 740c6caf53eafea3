// For widgets and services: the app's launch steps are done, and an empty scene runs in place of its pages.
#pragma once

#include "tests/support/DrivenTest.h"

class SceneTest : public DrivenTest {
 public:
  using DrivenTest::DrivenTest;

 protected:
  void launch() override;
};

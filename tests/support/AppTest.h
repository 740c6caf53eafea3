// For pages: the whole app from its launch, worked like a customer. A test begins on the home page.
#pragma once

#include "tests/support/DrivenTest.h"

class AppTest : public DrivenTest {
 public:
  using DrivenTest::DrivenTest;

 protected:
  static constexpr float kLaunchPictureSeconds = 2;

  void launch() override {
    start();
    wait(kLaunchPictureSeconds);
  }
};

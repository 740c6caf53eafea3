// The launch page: shows the launch picture for two seconds, then gives way to the home page.
#pragma once

#include "app/EngineNames.h"

class HelloWorld : public engine::Layer {
 public:
  // The one scene of the run, with a launch page in it.
  static Node* createScene();
  bool init();

  void begin(float);
  void menuCloseCallback(Node*) {}
  void ZCodeCallBack(const std::string&) {}

 protected:
  void onEnter() override;
};

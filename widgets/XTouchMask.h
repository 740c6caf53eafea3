// A layer over its parent that is offered touches at a fixed priority. It claims none, so they all pass on.
#pragma once

#include "app/EngineNames.h"

class XTouchMask : public engine::Layer {
 public:
  static XTouchMask* create(int priority) { return engine::make<XTouchMask>(priority); }
  bool init(int value) {
    priority = value;
    return Layer::init();
  }

 protected:
  void onEnter() override;
  void onExit() override;
  bool onTouchBegan(const Touch&) override { return claimTouches; }

 private:
  int priority = 0;
  bool claimTouches = false;
};

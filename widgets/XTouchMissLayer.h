// A small pop-up that goes when a touch begins outside it. It keeps no touch from what lies behind.
#pragma once

#include "app/XLayer.h"

class XTouchMissLayer : public XLayer {
 public:
  // Told when the pop-up leaves the scene.
  void setExitListener(std::function<void()> callback) { exitListener = std::move(callback); }

 protected:
  void joinScene() override;
  void onExit() override;
  bool onTouchBegan(const Touch& touch) override;

 private:
  std::function<void()> exitListener;
};

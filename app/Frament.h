// A modal pop-up over the page in front. A touch that begins outside its box closes it.
#pragma once

#include "app/XLayer.h"

class Frament : public XLayer {
 public:
  bool init();

  // Closes this pop-up and nothing else.
  virtual void removeSelf();
  // The same a moment later, so that the customer sees the tap that closed it.
  void removeSelfSoon();

 protected:
  void joinScene() override;
  void onExit() override;
  bool onTouchBegan(const Touch& touch) override;
  bool onWheel(Vec2, float) override { return true; }

  // The pop-up's box, in its own space.
  Rect touchRect;
};

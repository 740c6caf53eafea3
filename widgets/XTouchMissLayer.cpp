#include "widgets/XTouchMissLayer.h"

void XTouchMissLayer::joinScene() {
  setContentSize({375, 300});
  listenForTouches(engine::TouchMode::Share);
}

void XTouchMissLayer::onExit() {
  XLayer::onExit();
  if (exitListener) exitListener();
}

bool XTouchMissLayer::onTouchBegan(const Touch& touch) {
  if (containsScenePoint(touch.location)) return false;
  removeFromParent();
  return true;
}

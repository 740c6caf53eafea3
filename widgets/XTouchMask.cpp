#include "widgets/XTouchMask.h"

void XTouchMask::onEnter() {
  Layer::onEnter();
  listenForTouches(engine::TouchMode::Swallow, priority);
  setContentSize(getParent()->getContentSize());
}

void XTouchMask::onExit() {
  Layer::onExit();
  stopListeningForTouches();
}

/*
 * Keeps a page's claim on touches in step with its life in the stack: entering or coming back
 * raises `activeFlag`, leaving lowers it, and onTouchBegan() answers with that flag.
 */
#include "app/Activity.h"

#include "app/XLayerManager.h"
#include "app/XMain.h"
#include "bridge/SystemJNI.h"

bool Activity::init() {
  if (!XLayer::init()) return false;
  embeddedFlag = false;
  setNavigation(theme::kGreen);
  return true;
}

void Activity::setNavigation(Color color) {
  // Without this a second colour would lay another strip over the first.
  if (statusStrip) statusStrip->removeFromParent();
  const Size size{width(), XMain::getInstance()->getSystemPosY()};
  statusStrip = add(ColorLayer::create(color, size), {0, height()}, anchor::kTopLeft);
  SystemJNI::getInstance()->setNavigation(color);
}

void Activity::onEnter() {
  activeFlag = true;
  XLayer::onEnter();
}

void Activity::joinScene() {
  XLayerManager::getInstance()->loadLayer(this);
  listenForTouches(engine::TouchMode::Swallow);
}

void Activity::XOnExit() {
  XLayer::XOnExit();
  activeFlag = false;
}

void Activity::XOnEnter() {
  XLayer::XOnEnter();
  activeFlag = true;
}

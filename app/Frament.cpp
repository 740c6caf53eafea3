/*
 * Claims every touch that reaches it, so that nothing behind the pop-up gets it, and starts the
 * short closing timer for one outside `touchRect`. init() makes that box the whole layer, so a
 * pop-up must set a smaller one for outside touches to close it.
 */
#include "app/Frament.h"

#include "app/XLayerManager.h"

namespace {

constexpr float kCloseDelay = 0.1f;

}  // namespace

bool Frament::init() {
  if (!XLayer::init()) return false;
  embeddedFlag = false;
  setIsFrament(true);
  touchRect = {{}, getContentSize()};
  return true;
}

void Frament::removeSelf() { XLayerManager::getInstance()->closeLayer(this); }

void Frament::removeSelfSoon() {
  scheduleOnce("NextScene", kCloseDelay, [this] { removeSelf(); });
}

void Frament::joinScene() {
  XLayerManager::getInstance()->loadLayer(this);
  listenForTouches(engine::TouchMode::Swallow);
}

void Frament::onExit() {
  XLayer::onExit();
  XLayerManager::getInstance()->removeFarment();
}

bool Frament::onTouchBegan(const Touch& touch) {
  if (!touchRect.contains(pointFromScene(touch.location))) removeSelfSoon();
  return true;
}

/*
 * Creates the overlay on demand and shares it through a static pointer. It starts hidden; show()
 * sets both its visibility and the flag that the touch and wheel handlers read. Leaving the scene,
 * destruction and remove() clear the pointer, so the next getInstance makes a new overlay.
 */
#include "app/XLoadingLayer.h"

#include "app/Pictures.h"

XLoadingLayer* XLoadingLayer::getInstance() {
  if (!m_sXLoadingLayer) {
    m_sXLoadingLayer = create(engine::sceneSize());
    if (Node* scene = engine::director().runningScene()) scene->addChild(m_sXLoadingLayer, theme::kLoadingZ);
  }
  return m_sXLoadingLayer;
}

void XLoadingLayer::remove() {
  if (m_sXLoadingLayer) m_sXLoadingLayer->removeFromParent();
  // Also covers an overlay that was in no scene and so had no onExit to clear the pointer.
  m_sXLoadingLayer = nullptr;
}

bool XLoadingLayer::init(Size size) {
  if (!XLayer::init()) return false;
  embeddedFlag = false;
  setContentSize(size);
  show(false);
  return true;
}

void XLoadingLayer::build() {
  listenForTouches(engine::TouchMode::Swallow);
  setBackColor(theme::kWhite.withAlpha(80));
  constexpr int kSpinnerZ = 2;
  add(Sprite::create(pictures::kSpinner), centre(), kSpinnerZ)
      ->run({engine::rotateBy(2, 360), engine::delay(0.3f)}, engine::Repeat::Forever);
}

void XLoadingLayer::show(bool value) {
  shown = value;
  setVisible(value);
}

void XLoadingLayer::onExit() {
  XLayer::onExit();
  forget();
}

void XLoadingLayer::forget() {
  // The comparison keeps an old overlay that is destroyed late from clearing the pointer to its
  // successor.
  if (m_sXLoadingLayer == this) m_sXLoadingLayer = nullptr;
}

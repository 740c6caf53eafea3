/*
 * Keeps the callback for subclasses and, on joining the scene, centres the dialog over a
 * scene-sized veil.
 */
#include "widgets/XPushDialog.h"

bool XPushDialog::init(const std::function<void()>& callback) {
  dialogListener = callback;
  return Frament::init();
}

void XPushDialog::joinScene() {
  Frament::joinScene();
  setAnchor(anchor::kCentre);
  setPosition(engine::sceneSize().centre());
  add(ColorLayer::create(theme::kVeil, engine::sceneSize()), centre(), anchor::kCentre, theme::kBackgroundZ);
}

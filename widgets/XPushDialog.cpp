#include "widgets/XPushDialog.h"

namespace {

constexpr Color kVeil = theme::kBlack.withAlpha(80);

}  // namespace

bool XPushDialog::init(const std::function<void()>& callback) {
  dialogListener = callback;
  return Frament::init();
}

void XPushDialog::joinScene() {
  Frament::joinScene();
  setAnchor(anchor::kCentre);
  setPosition(engine::sceneSize().centre());
  add(ColorLayer::create(kVeil, engine::sceneSize()), centre(), anchor::kCentre, theme::kBackgroundZ);
}

#include "app/XBaseLayer.h"

#include "app/Pictures.h"
#include "widgets/Layout.h"
#include "widgets/XMenuNode.h"

namespace {

constexpr Color kHeaderBlue{0, 129, 198};

}  // namespace

void XBaseLayer::addOtherMenu(XMenuNode* button) {
  add(button, otherMenuPos, anchor::kRight, theme::kBarButtonZ);
}

void XBaseLayer::joinScene() {
  const Size window = engine::sceneSize();
  add(ColorLayer::create(theme::kBackdrop, window));
  auto* header = add(ColorLayer::create(kHeaderBlue, {window.width, theme::kBarHeight}), {0, window.height},
                     anchor::kTopLeft, theme::kBarZ);
  titleLabel = header->add(ui::label(title, 38), header->centre());

  const float middle = header->frame().centre().y;
  add(ui::pictureButton(pictures::kBackWhitePadded, listener(&XBaseLayer::menuBaseReturnClickCallback)),
      {0, middle}, anchor::kLeft, theme::kBarButtonZ);
  otherMenuPos = {width() - theme::kMargin, middle};
}

void XBaseLayer::setLayerTitle(const std::string& text) {
  title = text;
  if (titleLabel) titleLabel->setText(text);
}

void XBaseLayer::menuBaseReturnClickCallback(XMenuNode*, XTouchType type) {
  if (type == XTouchType::Tap) returnClick();
}

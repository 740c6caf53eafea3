/*
 * Puts the stored addresses on a scrolling page below a title bar with one button. The mode set in
 * init decides the button's caption and is passed on by build to an AddressManagerView, which
 * makes the rows. The list's scroll view starts at getSystemPosY and takes the rest of the body's
 * height. A running total, kept apart from the list, can be shown in the bottom right corner.
 */
#include "pages/shop/AddressManagerLayer.h"

#include "app/Pictures.h"
#include "app/Utils.h"
#include "app/XMain.h"
#include "pages/shop/AddressManagerView.h"
#include "store/AddressDataManager.h"
#include "widgets/Layout.h"
#include "widgets/XScrollView.h"

namespace {

constexpr float kButtonInset = 60;
constexpr float kTotalLift = 140;

}  // namespace

bool AddressManagerLayer::init(bool manage) {
  if (!XBarActivity::init()) return false;
  manageMode = manage;
  setLayerTitle("地址管理");
  setBackColor(theme::kBackdrop);
  add(ui::captionButton(pictures::kTitleBarButton, pictures::kTitleBarButtonPressed,
                        manageMode ? "管理" : "保存",
                        listener(&AddressManagerLayer::menuManagerClickCallback), 35),
      {width() - kButtonInset, bar->frame().centre().y}, anchor::kRight, theme::kBarButtonZ);
  return true;
}

void AddressManagerLayer::build() {
  const float bottom = XMain::getInstance()->getSystemPosY();
  AddressManagerView* view = AddressManagerView::create();
  view->addSpriteNames(AddressDataManager::getIntanse()->getAddressList(), manageMode);
  add(XScrollView::create({width(), bodySize().height - bottom}), {0, bottom})->addSpriteNames(view);
}

// Each amount goes on top of the earlier ones. The old label is removed first, or its figure would
// stay visible under the new one.
void AddressManagerLayer::addTotalPrice(int amount) {
  total = Utils::addCounts(total, amount);
  if (totalLabel) totalLabel->removeFromParent();
  totalLabel = add(ui::label("总计：" + std::to_string(total), 40, theme::kRed),
                   {width() - theme::kMargin, kTotalLift}, anchor::kBottomRight);
}

#include "pages/shop/ShopingCarView.h"

#include "app/Navigation.h"
#include "app/Pictures.h"
#include "app/XMain.h"
#include "pages/home/GoodsLayer.h"
#include "pages/shop/ShopGoodLayer.h"
#include "widgets/Layout.h"

namespace {

constexpr float kGoButtonTop = 400;
constexpr float kGapUnderPicture = 60;
constexpr float kGapOverPicture = 300;

}  // namespace

void ShopingCarView::build() {
  const std::vector<OrderInfo>& lines = XMain::getInstance()->getAllShopping();
  ui::BottomUpStack stack{*this};
  for (const OrderInfo& line : lines) {
    stack
        .add(ui::button(ShopGoodLayer::create(line, false),
                        listener(&ShopingCarView::menuSelectClickCallback)))
        ->setName(line.id);
  }
  if (lines.empty()) addEmptyLook(stack);
  stack.resizeOwner();
}

void ShopingCarView::addEmptyLook(ui::BottomUpStack& stack) {
  XMenuSprite* go = ui::pictureButton(pictures::kGoShoppingButton, pictures::kGoShoppingButtonPressed,
                                      listener(&ShopingCarView::menuSelectGoClickCallback));
  stack.skip(kGoButtonTop - go->height());
  stack.add(go, kGapUnderPicture);
  stack.add(Sprite::create(pictures::kEmptyBasket), kGapOverPicture);
}

void ShopingCarView::menuSelectClickCallback(XMenuNode* button, XTouchType type) {
  if (type == XTouchType::Tap) navigation::replace(GoodsLayer::create(button->getName()));
}

void ShopingCarView::menuSelectGoClickCallback(XMenuNode*, XTouchType type) {
  if (type == XTouchType::Tap) navigation::goHome();
}

#include "pages/shop/ShopingCarView.h"

#include "app/Events.h"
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
  showLines();
  listen(events::kOrderNumberChange, [this] {
    if (shownIds != lineIds()) showLines();
  });
}

// A row follows the count of its line itself; the rows are made again only when lines come or go, never
// under the finger on a stepper.
void ShopingCarView::showLines() {
  removeAllChildren();
  shownIds = lineIds();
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
  engine::post(events::kScrollViewSizeChange, this);
}

std::vector<std::string> ShopingCarView::lineIds() {
  std::vector<std::string> ids;
  for (const OrderInfo& line : XMain::getInstance()->getAllShopping()) ids.push_back(line.id);
  return ids;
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

/*
 * Puts the product page together: a basket bar at the bottom and, in the room above it, a switcher
 * between the product and its web description. Adding to the basket and sharing both draw on
 * goodsView, which holds the product. The return button leaves the web description first and the
 * page second.
 */
#include "pages/home/GoodsLayer.h"

#include "app/Navigation.h"
#include "app/Pictures.h"
#include "bridge/ShareSDKSet.h"
#include "pages/home/GoodsView.h"
#include "pages/home/GoodsWebInfoLayer.h"
#include "pages/home/WebAndLayer.h"
#include "pages/shop/ShopingCarLayer.h"
#include "widgets/BasketBar.h"
#include "widgets/Layout.h"

bool GoodsLayer::init(const std::string& productId) {
  if (!XBarActivity::init()) return false;
  useGreenBar();
  setBackColor(theme::kBackdrop);
  add(BasketBar::create("加入菜篮子", listener(&GoodsLayer::menuPassClickCallback)), {}, theme::kBarZ);
  addOtherMenu(
      ui::pictureButton(pictures::kShareProduct, listener(&GoodsLayer::menuSelectShareClickCallback)));
  addSwitcher(productId);
  return true;
}

void GoodsLayer::addSwitcher(const std::string& productId) {
  const Size area{width(), bodySize().height - BasketBar::kHeight};
  goodsView = GoodsView::create(productId);
  // GoodsView pads itself to this height, so it must be known before the view stacks its blocks;
  // the cast drops a fraction.
  goodsView->availableHeight = static_cast<int>(area.height);
  webAndLayer = WebAndLayer::create(goodsView, GoodsWebInfoLayer::create(productId, area));
  webAndLayer->setContentSize(area);
  add(webAndLayer, {0, BasketBar::kHeight});
}

void GoodsLayer::returnClick() { webAndLayer->isWebNow() ? webAndLayer->reset() : navigation::pop(); }

void GoodsLayer::menuPassClickCallback(XMenuNode* button, XTouchType type) {
  if (type != XTouchType::Tap) return;
  // The bar's buttons share this handler, and a tag other than kActionTag opens the basket page.
  if (button->getTag() == BasketBar::kActionTag) return goodsView->addToBar();
  navigation::push(ShopingCarLayer::create());
}

void GoodsLayer::menuSelectShareClickCallback(XMenuNode*, XTouchType type) {
  if (type == XTouchType::Tap) ShareSDKSet::getInstance()->shareActivity(goodsView->productName());
}

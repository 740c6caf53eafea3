/*
 * Frames the list of favourites with a basket bar below and a title button that leads to the page
 * for deleting them. The list fetches its own data; this page only gives it room and opens the
 * other pages.
 */
#include "pages/user/MyCollectLayer.h"

#include "app/Navigation.h"
#include "pages/shop/ShopingCarLayer.h"
#include "pages/user/CollectManagerLayer.h"
#include "pages/user/MyCollectView.h"
#include "widgets/BasketBar.h"
#include "widgets/Layout.h"
#include "widgets/XScrollView.h"

namespace {

constexpr float kStripHeight = 20;

}  // namespace

void MyCollectLayer::build() {
  setLayerTitle("我的收藏");
  addOtherMenu(ui::titleBarButton("管理", listener(&MyCollectLayer::menuManagerClickCallback)));
  add(BasketBar::create("去结算", listener(&MyCollectLayer::menuPassClickCallback)), {}, theme::kBarZ);

  // The list fills what the strip and the bar leave: a body 1000 high puts the strip at 980, and
  // the list reaches from the bar's top up to there.
  const float listTop = bodySize().height - kStripHeight;
  add(ui::box({width(), kStripHeight}, theme::kBackdrop), {0, listTop});
  listScroll = add(XScrollView::create({width(), listTop - BasketBar::kHeight}), {0, BasketBar::kHeight});
  collectView = MyCollectView::create();
  listScroll->addSpriteNames(collectView);
}

void MyCollectLayer::menuPassClickCallback(XMenuNode*, XTouchType type) {
  if (type == XTouchType::Tap) navigation::push(ShopingCarLayer::create());
}

void MyCollectLayer::menuManagerClickCallback(XMenuNode*, XTouchType type) {
  if (type == XTouchType::Tap) navigation::push(CollectManagerLayer::create());
}

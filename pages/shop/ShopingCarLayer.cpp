#include "pages/shop/ShopingCarLayer.h"

#include "app/Events.h"
#include "app/Navigation.h"
#include "app/Pictures.h"
#include "app/Utils.h"
#include "app/XNavigationBar.h"
#include "net/XHttp.h"
#include "pages/home/ActivityInfoLayer.h"
#include "pages/shop/ShopSureLayer.h"
#include "pages/shop/ShopingCarView.h"
#include "store/ShoppingDataManager.h"
#include "widgets/Layout.h"
#include "widgets/XScrollView.h"
#include "widgets/XToast.h"

namespace {

constexpr auto kPickUpArticles = "79";
constexpr float kStripHeight = 20;
constexpr float kTotalGap = 10;

}  // namespace

bool ShopingCarLayer::init() {
  if (!XBarActivity::init()) return false;
  add(XNavigationBar::create(BarTag::Basket));
  const float listBottom = add(makeTotalBar(), {0, XNavigationBar::kHeight}, theme::kBarZ)->frame().top();
  const float listTop = bodySize().height - kStripHeight;
  add(ui::box({width(), kStripHeight}, theme::kBackdrop), {0, listTop});

  listScroll = add(XScrollView::create({width(), listTop - listBottom}), {0, listBottom});
  cartView = ShopingCarView::create();
  listScroll->addSpriteNames(cartView);
  return true;
}

XLayer* ShopingCarLayer::makeTotalBar() {
  XLayer* totalBar = ui::row(theme::kBarHeight);
  const float middle = totalBar->centre().y;
  const Label* caption =
      totalBar->add(ui::label("合计：", 34, theme::kFaintText), {theme::kMargin, middle}, anchor::kLeft);
  const float totalLeft = caption->frame().right() + kTotalGap;
  totalLabel = totalBar->add(ui::label("¥0", 38, theme::kOrange), {totalLeft, middle}, anchor::kLeft);

  XMenuSprite* settle = ui::captionButton(pictures::kSettleButton, "", "结算",
                                          listener(&ShopingCarLayer::menuPassClickCallback));
  settle->setSelectType(XSelectType::Overlay);
  totalBar->add(settle, {width() - theme::kMargin, middle}, anchor::kRight);
  totalWidth = settle->frame().left() - kTotalGap - totalLeft;
  return totalBar;
}

void ShopingCarLayer::build() {
  addOtherMenu(ui::titleBarButton("自提点说明", listener(&ShopingCarLayer::menuManagerClickCallback)));
  setLayerTitle("菜篮子");
  listen(events::kOrderNumberChange, [this] { showTotal(); });
  showTotal();
}

void ShopingCarLayer::showTotal() {
  const float total = ShoppingDataManager::getIntanse()->totals().price;
  ui::setFittedText(*totalLabel, "¥" + Utils::formatPrice(total), totalWidth);
}

void ShopingCarLayer::menuPassClickCallback(XMenuNode*, XTouchType type) {
  if (type != XTouchType::Tap || !CheckoutPage::requireLogin()) return;
  if (ShoppingDataManager::getIntanse()->getAllShopping().empty())
    return XToast::show("亲，您的菜篮子还是空的");
  navigation::push(ShopSureLayer::create());
}

void ShopingCarLayer::menuManagerClickCallback(XMenuNode*, XTouchType type) {
  if (type == XTouchType::Tap) addMsgCallBackListener(XHttp::getInstance()->getWebInfo(kPickUpArticles, ""));
}

void ShopingCarLayer::replaceData(const rapidjson::Value& data, XReadJson*, const std::string&) {
  ActivityInfoLayer::openFirstArticle(data);
}

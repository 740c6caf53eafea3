/*
 * Lays out four equal tabs in init and turns a tap on one into a change of page. The button's tag
 * carries the BarTag from addTab to menuClickCallback. The badge is created with the basket tab in
 * init and filled from the basket store in build, then again at each change of the order number.
 */
#include "app/XNavigationBar.h"

#include "app/Events.h"
#include "app/Navigation.h"
#include "app/Pictures.h"
#include "pages/home/PickUpPage.h"
#include "pages/shop/ShopingCarLayer.h"
#include "pages/user/UserMainLayer.h"
#include "store/ShoppingDataManager.h"
#include "widgets/Layout.h"

namespace {

// A float, so that the slot width is not rounded. It has to match the number of tabs added in
// init.
constexpr float kTabCount = 4;
constexpr Color kBarColor{242, 242, 230, 237};

}  // namespace

bool XNavigationBar::init(BarTag tab) {
  if (!XLayer::init()) return false;
  setContentSize({width(), kHeight});
  currentTab = tab;
  addTab(BarTag::Home, pictures::kTabHome, pictures::kTabHomePressed);
  addTab(BarTag::Basket, pictures::kTabBasket, pictures::kTabBasketPressed);
  addTab(BarTag::PickUpPoint, pictures::kTabPickUp, pictures::kTabPickUpPressed);
  addTab(BarTag::UserCentre, pictures::kTabUser, pictures::kTabUserPressed);
  ui::addTopLine(*this, theme::kBorder);
  return true;
}

void XNavigationBar::addTab(BarTag tab, const char* normal, const char* marked) {
  // The enum value is the slot's index from the left. On a bar 640 wide a slot takes 160, so
  // Basket, with value 1, has its middle at 1.5 * 640 / 4 = 240.
  const Vec2 middle{(static_cast<float>(tab) + 0.5f) * width() / kTabCount, kHeight / 2};
  auto* button = add(ui::pictureButton(normal, marked, listener(&XNavigationBar::menuClickCallback)), middle);
  button->setTag(static_cast<int>(tab));
  // The page's own tab is disabled, so that it does not open the same page again.
  button->setEnabled(tab != currentTab);
  if (tab == BarTag::Basket) addBadge(*button);
}

void XNavigationBar::addBadge(Node& basketTab) {
  auto* badge =
      basketTab.add(Sprite::create(pictures::kBadge), {0.7f * basketTab.width(), 0.7f * basketTab.height()});
  badgeLabel = badge->add(ui::label("0", 20), badge->centre());
}

void XNavigationBar::build() {
  setBackColor(kBarColor);
  listenForTouches(engine::TouchMode::Swallow);
  listen(events::kOrderNumberChange, [this] { refreshBadge(); });
  // Listening starts at the first entry, so this call fetches the count that was reached before
  // it.
  refreshBadge();
}

void XNavigationBar::refreshBadge() {
  ui::setBadgeCount(*badgeLabel, ShoppingDataManager::getIntanse()->totals().count);
}

void XNavigationBar::menuClickCallback(XMenuNode* button, XTouchType type) {
  // Other touch types arrive here too and must not change the page.
  if (type != XTouchType::Tap) return;
  switch (static_cast<BarTag>(button->getTag())) {
    case BarTag::Home:
      return navigation::goHome();
    case BarTag::Basket:
      return navigation::replace(ShopingCarLayer::create());
    case BarTag::PickUpPoint:
      return navigation::replace(PickUpPage::forStoredChoice(PickUpPage::Type::InOptionPage));
    case BarTag::UserCentre:
      return navigation::replace(engine::make<UserMainLayer>());
  }
}

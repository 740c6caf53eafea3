/*
 * Builds a bar with a basket button at the left, the total beside it and an action button at the
 * right. init() lays out the fixed parts with zeros as first texts; build() then subscribes to
 * order changes and fills in the figures. Both paths end in refresh(), which reads the totals from
 * the shopping data, so the bar keeps no count of its own.
 */
#include "widgets/BasketBar.h"

#include "app/Events.h"
#include "app/Pictures.h"
#include "app/Utils.h"
#include "store/ShoppingDataManager.h"
#include "widgets/Layout.h"

namespace {

constexpr float kBasketWidth = 1.5f * BasketBar::kHeight;
constexpr float kActionWidth = 200;
// The white disc of the basket picture, from that picture's top-right corner.
constexpr Vec2 kBadgeInset{19, 16};

}  // namespace

bool BasketBar::init(const std::string& caption, const XMenuListener& callback) {
  if (!XLayer::init()) return false;
  // Set before any child is added, since centre() and width() place them.
  setContentSize({width(), kHeight});
  setBackColor(theme::kInk);
  addBasketButton(callback);
  Sprite* divider = add(Sprite::create(pictures::kBarDivider), {kBasketWidth, centre().y});
  divider->setScale({1, kHeight / divider->height()});
  totalLabel = add(ui::label("¥0", 38, theme::kOrange),
                   {kBasketWidth + divider->width() + theme::kMargin, centre().y}, anchor::kLeft);
  addActionButton(caption, callback);
  return true;
}

void BasketBar::addBasketButton(const XMenuListener& callback) {
  XLayer* look = ui::box({kBasketWidth, kHeight});
  Sprite* basket = look->add(Sprite::create(pictures::kBarBasket), look->centre());
  // A child of the picture, so the inset is measured in the picture's own space: on one of 100 by
  // 80 the count sits at (81, 64).
  countLabel =
      basket->add(ui::label("0", 20, theme::kOrange), Vec2{basket->width(), basket->height()} - kBadgeInset);
  add(ui::rowButton(look, callback, kBasketTag), look->centre());
}

void BasketBar::addActionButton(const std::string& caption, const XMenuListener& callback) {
  XLayer* look = ui::box({kActionWidth, kHeight}, theme::kGreen);
  look->add(ui::label(caption, 34), look->centre());
  add(ui::button(look, callback, kActionTag), {width(), 0}, anchor::kBottomRight);
}

void BasketBar::build() {
  listen(events::kOrderNumberChange, [this] { refresh(); });
  // The listener reports later changes only, so the present state is fetched once here.
  refresh();
}

void BasketBar::refresh() {
  const auto totals = ShoppingDataManager::getIntanse()->totals();
  ui::setBadgeCount(*countLabel, totals.count);
  // The room from the label's left edge to a margin before the action button. In a bar 640 wide,
  // with the label at 200 and a margin of 20, that is 640 - 200 - 20 - 200 = 220.
  ui::setFittedText(*totalLabel, "¥" + Utils::formatPrice(totals.price),
                    width() - kActionWidth - theme::kMargin - totalLabel->getPosition().x);
}

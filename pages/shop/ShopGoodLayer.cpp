#include "pages/shop/ShopGoodLayer.h"

#include "app/Events.h"
#include "app/Navigation.h"
#include "app/Utils.h"
#include "app/XMain.h"
#include "pages/shop/ShopingCarLayer.h"
#include "store/ShoppingDataManager.h"
#include "widgets/Layout.h"
#include "widgets/Stepper.h"
#include "widgets/XDrawNode.h"

namespace {

constexpr float kHeight = 250;
constexpr Rect kPicture{{30, 31}, {250, 188}};
constexpr float kTextLeft = 295;
constexpr float kNameSize = 38;
constexpr int kNameUnits = 24;
constexpr float kTextWidth = 405;
constexpr ui::Paragraph kDescription{.width = kTextWidth, .lines = 2, .units = 48};
constexpr float kDescriptionGap = 7;
constexpr float kPriceGap = 10;
// The large price stands this much lower than its small sign, so that they share a baseline.
constexpr float kPriceDrop = 4;
constexpr Vec2 kStepper{500, 7};

}  // namespace

bool ShopGoodLayer::init(const OrderInfo& line, bool readOnly) {
  if (!XLayer::init()) return false;
  orderInfo = line;
  count = line.count;
  setContentSize({width(), kHeight});
  setBackColor(theme::kWhite);
  add(XDrawNode::create(line.logourl, true), kPicture.centre())->setImgSize(kPicture.size);
  addName();
  readOnly ? addReadOnlyDetails() : addEditableDetails();
  ui::addBottomLine(*this);
  return true;
}

void ShopGoodLayer::addName() {
  add(ui::fittedLabel(ui::shortened(orderInfo.name, kNameUnits), kNameSize, theme::kInk, kTextWidth),
      {kTextLeft, kPicture.top()}, anchor::kTopLeft);
}

void ShopGoodLayer::addEditableDetails() {
  const float nameBottom = std::trunc(kPicture.top() - kNameSize * engine::kLineHeight);
  add(ui::paragraphLabel(orderInfo.descirble, 28, theme::kFaintText, kDescription),
      {kTextLeft, nameBottom - kDescriptionGap}, anchor::kTopLeft);
  addPrice({kTextLeft, kStepper.y + kPriceDrop}, anchor::kBottomLeft, kPriceDrop, kStepper.x - kPriceGap);
  stepper = add(Stepper::create(count, listener(&ShopGoodLayer::menuSelectSubClickCallback),
                                listener(&ShopGoodLayer::menuSelectAddClickCallback)),
                kStepper);
  // The basket may change under the row, by an order accepted late.
  listen(events::kOrderNumberChange, [this] {
    if (const OrderInfo* held = ShoppingDataManager::getIntanse()->getOrderInfo(orderInfo.id))
      setCount(held->count);
  });
}

void ShopGoodLayer::addReadOnlyDetails() {
  addPrice({kTextLeft, centre().y}, anchor::kLeft, 0, width() - theme::kMargin);
  add(ui::label("数量：" + std::to_string(count), 28, theme::kText), {kTextLeft, kPicture.bottom()},
      anchor::kBottomLeft);
}

void ShopGoodLayer::addPrice(Vec2 signPosition, Vec2 anchor, float drop, float right) {
  const Label* sign = add(ui::label("¥ ", 25, theme::kOrange), signPosition, anchor);
  const Vec2 position = signPosition + Vec2{sign->width() / 2 + kPriceGap, -drop};
  add(ui::fittedLabel(Utils::formatPrice(orderInfo.price), 38, theme::kRed, right - position.x), position,
      anchor);
}

void ShopGoodLayer::setCount(int value) {
  count = value;
  stepper->showCount(count);
}

void ShopGoodLayer::menuSelectAddClickCallback(XMenuNode*, XTouchType type) {
  if (type != XTouchType::Tap) return;
  setCount(Utils::addCounts(count, 1));
  orderInfo.count = 1;
  XMain::getInstance()->addOrder(orderInfo);
}

void ShopGoodLayer::menuSelectSubClickCallback(XMenuNode*, XTouchType type) {
  if (type != XTouchType::Tap || count < 1) return;
  if (count == 1) return askToDelete();
  setCount(count - 1);
  XMain::getInstance()->subOrder(orderInfo.id, 1);
}

void ShopGoodLayer::askToDelete() {
  dialog =
      XMessageBox::create("是否删除该产品", "是", "否", whileAlive(listener(&ShopGoodLayer::selectEnable)));
  navigation::popUp(dialog.get());
}

void ShopGoodLayer::selectEnable(bool confirmed) {
  if (confirmed) {
    XMain::getInstance()->removeOrder(orderInfo.id);
    // The dialog goes with the page that is replaced.
    navigation::replace(ShopingCarLayer::create());
  } else if (dialog) {
    dialog->removeSelfSoon();
  }
}

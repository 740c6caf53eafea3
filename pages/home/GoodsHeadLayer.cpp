/*
 * Shows a product, lets the user choose a quantity and marks favourites. build puts up an empty
 * carousel, so the layer has a height while the reply is awaited; replaceHeader then clears the
 * layer and stacks the blocks from the bottom: number row, line, price row, description, name,
 * carousel. The quantity lives in this object and outlasts the rebuild, while the pointers to
 * stepper, button and carousel are set afresh by it. A favourite is a request of its own, answered
 * in replaceData.
 */
#include "pages/home/GoodsHeadLayer.h"

#include <algorithm>

#include "app/Navigation.h"
#include "app/Pictures.h"
#include "app/XLayerManager.h"
#include "app/XMain.h"
#include "net/XHttp.h"
#include "net/XReadJson.h"
#include "pages/home/ProductInfo.h"
#include "pages/user/LoginLayer.h"
#include "widgets/AdLayer.h"
#include "widgets/Layout.h"
#include "widgets/Stepper.h"
#include "widgets/XToast.h"

namespace {

constexpr auto kCollectTag = "collect";

constexpr float kCarouselShape = 0.75f;
constexpr float kGap = 10;
constexpr float kCollectWidth = 140;
constexpr float kPriceRowHeight = 100;
constexpr float kStepperLeft = 480;

XLayer* collectLook(const char* heart) {
  XLayer* look = ui::box({kCollectWidth, theme::kRowHeight}, theme::kWhite);
  look->add(ui::iconAndText(heart, ui::label("收藏", 32, theme::kText), kGap), {0, look->centre().y},
            anchor::kLeft);
  return look;
}

}  // namespace

void GoodsHeadLayer::build() {
  setBackColor(theme::kWhite);
  addCarousel(0);
}

void GoodsHeadLayer::replaceHeader(const rapidjson::Value& data, XReadJson*) {
  if (!XReadJson::isHave(data, "pro_info")) return;
  const auto& info = XReadJson::getSubValue_json(data, "pro_info");
  const ProductInfo product = readProductInfo(info);
  // Stored before numberRow runs, which prints it; the favourite request sends it later.
  jsonUserData = product.id;
  // This drops the old stepper, favourite button and carousel, so the calls below must renew all
  // three pointers before anything uses them.
  removeAllChildren();

  ui::BottomUpStack stack{*this};
  stack.skip(kGap);
  stack.add(numberRow(XReadJson::getInt_json(info, "iscollect") == 1));
  ui::addLine(*this, {theme::kMargin, stack.top()}, {width() - 2 * theme::kMargin, stack.top()},
              theme::kBackdrop);
  stack.skip(kGap);
  stack.add(priceRow(product.price), kGap + theme::kMargin);
  const float textWidth = width() - 2 * theme::kMargin;
  stack.add(ui::wrappedLabel(product.description, 28, theme::kFaintText, textWidth), theme::kMargin);
  stack.add(ui::wrappedLabel(product.name, 34, theme::kText, textWidth), theme::kMargin);
  addCarousel(stack.top());
  carousel->addImageList(std::vector{product.logourl});
}

XLayer* GoodsHeadLayer::numberRow(bool collected) {
  XLayer* row = ui::row();
  // The room for the label leaves out three margins: at the left edge, before the button and at
  // the right edge.
  row->add(ui::fittedLabel("产品编号：" + jsonUserData, 32, theme::kText,
                           width() - kCollectWidth - 3 * theme::kMargin),
           {theme::kMargin, row->centre().y}, anchor::kLeft);
  collectButton = ui::choiceButton(
      [](bool chosen) { return collectLook(chosen ? pictures::kHeartOn : pictures::kHeartOff); },
      listener(&GoodsHeadLayer::menuSelectPhoneClickCallback));
  // Disabled marks a product that is already a favourite; replaceData sets the same state when the
  // reply to the request arrives.
  collectButton->setEnabled(!collected);
  row->add(collectButton, {width() - theme::kMargin, row->centre().y}, anchor::kRight);
  return row;
}

XLayer* GoodsHeadLayer::priceRow(const std::string& price) {
  XLayer* row = ui::row(kPriceRowHeight);
  const float middle = row->centre().y;
  const Label* sign = row->add(ui::label("¥", 28, theme::kOrange), {theme::kMargin, middle}, anchor::kLeft);
  const float left = sign->frame().right() + 5;
  // A long price must end one margin before the stepper: with left at 60 and a margin of 20 it
  // gets 480 - 20 - 60 = 400.
  row->add(ui::fittedLabel(price, 38, theme::kOrange, kStepperLeft - theme::kMargin - left), {left, middle},
           anchor::kLeft);
  stepper = Stepper::create(quantity, listener(&GoodsHeadLayer::menuSelectSubClickCallback),
                            listener(&GoodsHeadLayer::menuSelectAddClickCallback));
  row->add(stepper, {kStepperLeft, middle}, anchor::kLeft);
  return row;
}

// The carousel is the topmost block, so the layer ends with it.
void GoodsHeadLayer::addCarousel(float y) {
  carousel = AdLayer::create();
  // At a width of 640 the carousel is 480 high; with y at 300 the layer then becomes 780 high.
  carousel->setContentSize({width(), kCarouselShape * width()});
  add(carousel, {0, y});
  setContentSize({width(), std::trunc(carousel->frame().top())});
}

void GoodsHeadLayer::setQuantity(int value) {
  // At least one is ordered: 0 becomes 1, and minus is disabled there. The stepper must exist, so
  // priceRow has to run first.
  quantity = std::max(value, 1);
  stepper->enableMinus(quantity > 1);
  stepper->showCount(quantity);
}

void GoodsHeadLayer::menuSelectSubClickCallback(XMenuNode*, XTouchType type) {
  if (type == XTouchType::Tap) setQuantity(quantity - 1);
}

void GoodsHeadLayer::menuSelectAddClickCallback(XMenuNode*, XTouchType type) {
  if (type == XTouchType::Tap) setQuantity(quantity + 1);
}

void GoodsHeadLayer::menuSelectPhoneClickCallback(XMenuNode*, XTouchType type) {
  if (type != XTouchType::Tap) return;
  if (XMain::getInstance()->isLogin()) {
    return addMsgCallBackListener(XHttp::getInstance()->addCollect(jsonUserData, kCollectTag));
  }
  XToast::show("请先登录");
  navigation::replace(LoginLayer::create(false, true));
}

void GoodsHeadLayer::replaceData(const rapidjson::Value& data, XReadJson*, const std::string& tag) {
  // The tag tells which request was answered; the message is shown whatever the tag.
  if (tag == kCollectTag) collectButton->setEnabled(false);
  XToast::show(XReadJson::getString_json(data, "message"));
}

void GoodsHeadLayer::menuSelectShopClickCallback(XMenuNode*, XTouchType type) {
  if (type == XTouchType::Tap) XLayerManager::getInstance()->pushLayer();
}

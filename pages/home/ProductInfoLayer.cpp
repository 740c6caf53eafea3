/*
 * Builds a product row of fixed height from constants measured from its lower left corner. The
 * product is copied in first, since the texts, the price and a later tap on the basket button read
 * that copy. createButton wraps the row for lists, while addPicture works on its own for other
 * rows.
 */
#include "pages/home/ProductInfoLayer.h"

#include "app/Pictures.h"
#include "app/Utils.h"
#include "app/XMain.h"
#include "widgets/Layout.h"
#include "widgets/XDrawNode.h"
#include "widgets/XToast.h"

namespace {

constexpr float kHeight = 240;
// It reaches from 26 to 214 in a row of 240, which leaves 26 above and below, and ends at 265,
// short of the texts at 310.
constexpr Rect kPicture{{15, 26}, {250, 188}};
constexpr float kTagInset = 10;
constexpr float kTextLeft = 310;
constexpr float kPriceWidth = 280;
constexpr float kBaseline = 30;
constexpr int kNameUnits = 24;
constexpr ui::Paragraph kDescription{.width = 380, .lines = 2, .units = 48};
constexpr float kDescriptionGap = 15;
constexpr float kPriceGap = 10;
// The large price stands this much lower than its small sign, so that they share a baseline.
constexpr float kPriceDrop = 4;

}  // namespace

XMenuNode* ProductInfoLayer::createButton(const ProductInfo& product, bool withAddButton,
                                          const XMenuListener& callback) {
  XMenuNode* button = ui::rowButton(create(product, withAddButton), callback);
  // The lists' callbacks get only the button, and read the product's id from its name.
  button->setName(product.id);
  return button;
}

bool ProductInfoLayer::init(const ProductInfo& product, bool withAddButton) {
  if (!XLayer::init()) return false;
  info = product;
  setContentSize({width(), kHeight});
  setBackColor(theme::kWhite);
  ui::addBottomLine(*this);
  addPicture(*this, info, kPicture);
  addTexts();
  addPrice();
  if (withAddButton) addBasketButton();
  return true;
}

void ProductInfoLayer::addPicture(Node& row, const ProductInfo& product, const Rect& place) {
  row.add(XDrawNode::create(product.logourl, true), place.centre())->setImgSize(place.size);
  if (!product.hot) return;
  Sprite* tag = Sprite::create(pictures::kHotTag);
  // The tag hangs inside the picture's upper right corner. In kPicture, one that is 40 high ends
  // at x 255 and is anchored at y 214 - 10 - 40 = 164.
  row.add(tag, {place.right() - kTagInset, place.top() - kTagInset - tag->height()}, anchor::kRight);
}

void ProductInfoLayer::addTexts() {
  constexpr float kNameSize = 32;
  add(ui::fittedLabel(Utils::SubHanZi(info.name, kNameUnits), kNameSize, theme::kInk,
                      width() - kTextLeft - theme::kMargin),
      {kTextLeft, kPicture.top()}, anchor::kTopLeft);
  // The top is worked out from the name's nominal size, so the description stays put when a long
  // name is fitted.
  add(ui::paragraphLabel(info.description, 28, theme::kFaintText, kDescription),
      {kTextLeft, std::trunc(kPicture.top() - kNameSize * engine::kLineHeight) - kDescriptionGap},
      anchor::kTopLeft);
}

void ProductInfoLayer::addPrice() {
  const Label* sign = add(ui::label("¥ ", 25, theme::kOrange), {kTextLeft, kBaseline}, anchor::kBottomLeft);
  add(ui::fittedLabel(info.price, 38, theme::kRed, kPriceWidth),
      {kTextLeft + sign->width() / 2 + kPriceGap, kBaseline - kPriceDrop}, anchor::kBottomLeft);
}

void ProductInfoLayer::addBasketButton() {
  auto* button =
      ui::pictureButton(pictures::kAddToBasket, listener(&ProductInfoLayer::menuSelectClickCallback));
  button->setSelectType(XSelectType::Overlay);
  add(button, {width() - theme::kMargin, kBaseline}, anchor::kBottomRight);
}

void ProductInfoLayer::menuSelectClickCallback(XMenuNode*, XTouchType type) {
  if (type != XTouchType::Tap) return;
  // One piece is added for each tap, and the row itself does not change.
  XMain::getInstance()->addOrder(toBasketLine(info, 1));
  XToast::show("加入成功");
}

/*
 * Lists three pay types as rows, each tagged with the number of its BuyNowPayType. A tap posts
 * that number with kSelectPayType and then closes the page, so a listener has to turn the int back
 * into the enum.
 */
#include "pages/shop/BuyNowPayTypeLayer.h"

#include "app/Navigation.h"
#include "app/Pictures.h"
#include "pages/shop/PayType.h"
#include "widgets/Layout.h"

namespace {

constexpr float kRowHeight = 100;

}  // namespace

Sprite* BuyNowPayTypeLayer::nameplate(BuyNowPayType type) {
  switch (type) {
    case BuyNowPayType::CashOnDelivery:
      return Sprite::create(pictures::kPayLabelCash);
    case BuyNowPayType::AliPay:
      return Sprite::create(pictures::kPayLabelAlipay);
    case BuyNowPayType::WeiXinPay:
      return Sprite::create(pictures::kPayLabelWeChat);
    default:
      return nullptr;
  }
}

void BuyNowPayTypeLayer::build() {
  setLayerTitle("支付方式");
  ui::BottomUpStack stack{*this};
  // Stacked from the bottom, so cash on delivery ends on top. A type added here needs a case in
  // nameplate, which otherwise returns null for the row's picture.
  for (const auto type : {BuyNowPayType::WeiXinPay, BuyNowPayType::AliPay, BuyNowPayType::CashOnDelivery}) {
    XLayer* row = ui::row(kRowHeight);
    row->add(nameplate(type), {theme::kMargin, row->centre().y}, anchor::kLeft);
    ui::addBottomLine(*row);
    stack.add(
        ui::rowButton(row, listener(&BuyNowPayTypeLayer::menuSelectClickCallback), static_cast<int>(type)));
  }
  stack.resizeOwner();
}

void BuyNowPayTypeLayer::menuSelectClickCallback(XMenuNode* button, XTouchType type) {
  if (type != XTouchType::Tap) return;
  engine::post(events::kSelectPayType, button->getTag());
  navigation::close(this);
}

#include "pages/shop/SelectPayTypeLayer.h"

#include <array>

#include "app/Pictures.h"
#include "pages/shop/PayType.h"
#include "widgets/Layout.h"

namespace {

constexpr float kRowHeight = 100;
constexpr float kRowGap = 5;

struct Service {
  const char* name;
  const char* picture;
};

// By PayType.
constexpr std::array kServices{Service{"支付宝", pictures::kPayAlipay},
                               Service{"微信支付", pictures::kPayWeChat},
                               Service{"银联支付", pictures::kPayBankCard}};

Node* serviceRow(const Service& service, bool chosen) {
  XLayer* row = ui::row(kRowHeight);
  const float middle = row->centre().y;
  row->add(ui::iconAndText(service.picture, ui::label(service.name, 30, theme::kText), theme::kMargin),
           {theme::kMargin, middle}, anchor::kLeft);
  row->add(Sprite::create(chosen ? pictures::kRadioOn : pictures::kRadioOff),
           {row->width() - theme::kMargin, middle}, anchor::kRight);
  return row;
}

}  // namespace

bool SelectPayTypeLayer::init() {
  if (!XLayer::init()) return false;
  ui::BottomUpStack stack{*this};
  for (const PayType type : {PayType::WeiXinPay, PayType::AliPay}) {
    menuNodes.push_back(stack.add(createMenuNode(static_cast<int>(type)), kRowGap));
  }
  stack.resizeOwner();
  return true;
}

XMenuNode* SelectPayTypeLayer::createMenuNode(int index) {
  const Service& service = kServices.at(static_cast<std::size_t>(index));
  XMenuNode* button = ui::choiceButton([&](bool chosen) { return serviceRow(service, chosen); },
                                       listener(&SelectPayTypeLayer::menuSelectClickCallBack), index);
  ui::addBottomLine(*button, theme::kBackdrop);
  return button;
}

void SelectPayTypeLayer::build() { listen(events::kSelectPayType, listener(&SelectPayTypeLayer::reload)); }

void SelectPayTypeLayer::reload(int chosen) {
  for (XMenuNode* row : menuNodes) row->setEnabled(row->getTag() != chosen);
}

void SelectPayTypeLayer::menuSelectClickCallBack(XMenuNode* button, XTouchType type) {
  if (type == XTouchType::Tap) engine::post(events::kSelectPayType, button->getTag());
}

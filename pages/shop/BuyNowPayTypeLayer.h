// The buy-now checkout's own pay types, and the list in which the customer chooses one.
#pragma once

#include "app/XBarScroll.h"
#include "widgets/XMenuNode.h"

enum class BuyNowPayType { None = -1, CashOnDelivery = 0, AliPay = 1, WeiXinPay = 2 };

class BuyNowPayTypeLayer : public XBarScroll {
 public:
  static BuyNowPayTypeLayer* create() { return engine::make<BuyNowPayTypeLayer>(); }

  // The picture that names a pay type; null for none.
  static Sprite* nameplate(BuyNowPayType type);

  // Announces the choice and closes the list.
  void menuSelectClickCallback(XMenuNode* button, XTouchType type);

 protected:
  void build() override;
};

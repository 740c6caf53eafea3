// The checkout: it turns the basket into an order, and hands an online payment over to the host.
#pragma once

#include "pages/shop/CheckoutPage.h"
#include "pages/shop/PayType.h"

class ShopSureView;

class ShopSureLayer : public CheckoutPage {
 public:
  static ShopSureLayer* create() { return engine::make<ShopSureLayer>(); }
  bool init();

 protected:
  void build() override;
  bool hasPayType() const override { return payType != PayType::NoPayType; }
  void sendOrder() override;

 private:
  bool balanceCoversTotal() const;
  void showBasketTotal();

  ShopSureView* sureView = nullptr;
  PayType payType = PayType::NoPayType;
  float basketTotal = 0;
};

// The buy-now checkout: an order for one product, which leaves the basket alone.
#pragma once

#include "pages/shop/BuyNowPayTypeLayer.h"
#include "pages/shop/CheckoutPage.h"
#include "store/Records.h"

class ServerShopSureView;

class ServerShopSureLayer : public CheckoutPage {
 public:
  static ServerShopSureLayer* create(const OrderInfo& product) {
    return engine::make<ServerShopSureLayer>(product);
  }
  bool init(const OrderInfo& product);

 protected:
  void build() override;
  bool hasPayType() const override { return payType != BuyNowPayType::None; }
  void sendOrder() override;

 private:
  OrderInfo orderInfo;
  ServerShopSureView* sureView = nullptr;
  BuyNowPayType payType = BuyNowPayType::None;
};

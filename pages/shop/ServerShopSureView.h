// The buy-now checkout's body. From the top: the address, the pay type and the product.
#pragma once

#include "pages/shop/BuyNowPayTypeLayer.h"
#include "pages/shop/CheckoutBody.h"

class ServerShopSureView : public CheckoutBody {
 public:
  static ServerShopSureView* create(const OrderInfo& product) {
    return engine::make<ServerShopSureView>(product);
  }
  bool init(const OrderInfo& product);

  void reload() override;

  void menuSelectAddressClickCallback(XMenuNode* button, XTouchType type);
  void menuSelectPayTypeClickCallback(XMenuNode* button, XTouchType type);

 protected:
  void build() override;
  XMenuNode* makeDeliveryRow(const AddressInfo* address) override;

 private:
  void addProduct();
  void setPayTypeRow(BuyNowPayType type);

  OrderInfo orderInfo;
  XMenuNode* payTypeRow = nullptr;
};

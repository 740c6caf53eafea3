#include "pages/shop/ServerShopSureLayer.h"

#include "app/Utils.h"
#include "net/XHttp.h"
#include "pages/shop/PayType.h"
#include "pages/shop/ServerShopSureView.h"
#include "store/OrderDataManager.h"

namespace {

// These digits are not those of PayType.
const char* zfwayOf(BuyNowPayType type) {
  if (type == BuyNowPayType::CashOnDelivery) return "2";
  return type == BuyNowPayType::AliPay ? "1" : "0";
}

}  // namespace

bool ServerShopSureLayer::init(const OrderInfo& product) {
  orderInfo = product;
  sureView = ServerShopSureView::create(product);
  return CheckoutPage::init(sureView);
}

void ServerShopSureLayer::build() {
  showTotal("总价：¥" + Utils::formatPrice(Utils::addAmount(0, orderInfo.count, orderInfo.price)));
  listen(events::kSelectPayType, [this](int chosen) { payType = BuyNowPayType{chosen}; });
}

void ServerShopSureLayer::sendOrder() {
  const std::string goods =
      OrderDataManager::getOrderSubmit({{orderInfo.id, orderInfo.count, orderInfo.price}});
  // It leaves the basket alone and hands no payment over.
  placeOrder([&](XHttp& http) { return http.addOrder(zfwayOf(payType), "", goods); },
             [](const auto&, bool) { return true; });
}

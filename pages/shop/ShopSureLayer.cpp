#include "pages/shop/ShopSureLayer.h"

#include <cmath>

#include "app/Balance.h"
#include "app/Events.h"
#include "app/Utils.h"
#include "app/XMain.h"
#include "net/XHttp.h"
#include "net/XReadJson.h"
#include "pages/shop/ShopSureView.h"
#include "store/ShoppingDataManager.h"
#include "widgets/XToast.h"

namespace {

double wholeCents(double amount) { return std::round(amount * 100); }

}  // namespace

bool ShopSureLayer::init() {
  sureView = ShopSureView::create();
  return CheckoutPage::init(sureView);
}

void ShopSureLayer::build() {
  showBasketTotal();
  listen(events::kOrderNumberChange, [this] { showBasketTotal(); });
  listen(events::kSelectPayType, [this](int chosen) { payType = PayType{chosen}; });
}

void ShopSureLayer::showBasketTotal() {
  basketTotal = ShoppingDataManager::getIntanse()->totals().price;
  showTotal("总价 ¥" + Utils::formatPrice(basketTotal));
}

bool ShopSureLayer::balanceCoversTotal() const {
  return wholeCents(Utils::toFloat(XMain::getInstance()->getUserInfo().money)) >= wholeCents(basketTotal);
}

void ShopSureLayer::sendOrder() {
  ShoppingDataManager& basket = *ShoppingDataManager::getIntanse();
  // An order that was accepted while this page stayed open has taken the basket.
  if (basket.getAllShopping().empty()) return XToast::show("亲，您的菜篮子还是空的");
  if (payType == PayType::BalancePay && !balanceCoversTotal()) return XToast::show("余额不足");
  const std::string zfway = std::to_string(static_cast<int>(payType));
  // The order is paid as it was sent, whatever is tapped before its reply, and takes from the basket only
  // what it carried. Once its customer has signed out, it is theirs to pay from their order list.
  placeOrder([&](XHttp& http) { return http.addOrder(zfway, sureView->remark()); },
             [paidWith = payType, ordered = basket.getAllShopping()](const auto& data, bool forSender) {
               ShoppingDataManager::getIntanse()->takeOrdered(ordered);
               if (!forSender) return false;
               if (paidWith == PayType::BalancePay) balance::refresh();
               const auto lines = XReadJson::getArray_json(data, "carts");
               if (!lines) return false;
               // The shop's own prices decide what is paid.
               if (isOnline(paidWith)) {
                 handOverPayment(XReadJson::getString_json(data, "cid"), readAmountDue(*lines), paidWith);
               }
               return true;
             });
}

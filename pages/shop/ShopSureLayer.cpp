#include "pages/shop/ShopSureLayer.h"

#include <cmath>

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
  basketTotal = ShoppingDataManager::getIntanse()->totals().price;
  showTotal("总价 ¥" + Utils::formatPrice(basketTotal));
  listen(events::kSelectPayType, [this](int chosen) { payType = PayType{chosen}; });
}

bool ShopSureLayer::balanceCoversTotal() const {
  return wholeCents(Utils::toFloat(XMain::getInstance()->getUserInfo().money)) >= wholeCents(basketTotal);
}

void ShopSureLayer::sendOrder() {
  if (payType == PayType::BalancePay && !balanceCoversTotal()) return XToast::show("余额不足");
  sentPayType = payType;
  const std::string zfway = std::to_string(static_cast<int>(payType));
  addMsgCallBackListener(XHttp::getInstance()->addOrder(zfway, sureView->remark()));
}

void ShopSureLayer::orderAccepted(const rapidjson::Value& data) {
  ShoppingDataManager::getIntanse()->clearOrder();
  const auto lines = XReadJson::getArray_json(data, "carts");
  if (!lines) return;
  // The shop's own prices decide what is paid.
  if (isOnline(sentPayType)) {
    handOverPayment(XReadJson::getString_json(data, "cid"), readAmountDue(*lines), sentPayType);
  }
  leaveForUserCentre();
}

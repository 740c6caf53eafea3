/*
 * Starts a repeated payment for an order, asks before a deletion, and judges the shop's answers to
 * deletions and other changes. The two accept functions return whether the shop agreed and leave
 * it to the caller to close or update its page.
 */
#include "pages/shop/OrderActions.h"

#include "app/Navigation.h"
#include "net/XReadJson.h"
#include "pages/shop/PayType.h"
#include "store/OrderDataManager.h"
#include "widgets/XMessageBox.h"
#include "widgets/XToast.h"

namespace order {
namespace {

// payWay holds the number of the PayType as decimal text.
bool isPaidBy(const OrderListInfo& info, PayType type) {
  return info.payWay == std::to_string(static_cast<int>(type));
}

}  // namespace

bool isPaidByUnionPay(const OrderListInfo& info) { return isPaidBy(info, PayType::UnionPay); }

void payAgain(const OrderListInfo& info) {
  if (isPaidBy(info, PayType::WeiXinPay)) {
    handOverPayment(info.id, info.amountDue, PayType::WeiXinPay);
  } else if (isPaidBy(info, PayType::AliPay) || isPaidByUnionPay(info)) {
    // UnionPay is not offered, so Alipay collects those orders too.
    handOverPayment(info.id, info.amountDue, PayType::AliPay);
  } else if (isPaidBy(info, PayType::BalancePay)) {
    XToast::show("余额支付订单无法再次支付");
  }
}

XMessageBox* askToDelete(std::function<void(bool)> answer) {
  XMessageBox* dialog = XMessageBox::create("是否删除该订单", "是", "否", std::move(answer));
  navigation::popUp(dialog);
  return dialog;
}

bool acceptDeletion(const rapidjson::Value& data, const OrderListInfo& info) {
  if (!XReadJson::isHave(data, "state")) return false;
  const bool deleted = XReadJson::getBooleanValue_json(data, "state");
  // Listeners get a pointer to info, so they are told before the store removes the order, which
  // could be the very record info refers to.
  if (deleted) engine::post(events::kDeleteOrder, &info);
  XToast::show(XReadJson::getString_json(data, "metaTitle"));
  if (deleted) OrderDataManager::getIntanse()->removeOrder(info.id);
  return deleted;
}

bool acceptChange(const rapidjson::Value& data, Seen seen) {
  // An answer without a state counts as granted here, whereas acceptDeletion takes it as a
  // failure. A granted change is silent on its own page; a refusal is shown there too.
  const bool granted = !XReadJson::isHave(data, "state") || XReadJson::getBooleanValue_json(data, "state");
  if (granted && seen == Seen::OnItsPage) return true;
  std::string message = XReadJson::getString_json(data, "message");
  if (message.empty()) message = XReadJson::getString_json(data, "metaTitle");
  if (!message.empty()) XToast::show(message);
  return granted;
}

}  // namespace order

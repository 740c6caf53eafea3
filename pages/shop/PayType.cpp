#include "pages/shop/PayType.h"

#include "app/Settings.h"
#include "app/XMain.h"
#include "widgets/XToast.h"

void handOverPayment(const std::string& orderId, const std::optional<std::string>& amount, PayType type) {
  if (orderId.empty() || !amount) return XToast::show("网络错误");
  XMain::getInstance()->PayOrder("Pelmora", *amount, "cart-" + orderId, settings::payNotifyUrl(),
                                 static_cast<int>(type));
}

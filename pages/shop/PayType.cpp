#include "pages/shop/PayType.h"

#include "app/Settings.h"
#include "app/XMain.h"

void handOverPayment(const std::string& orderId, const std::string& amount, PayType type) {
  XMain::getInstance()->PayOrder("Pelmora", amount, "cart-" + orderId, settings::payNotifyUrl(),
                                 static_cast<int>(type));
}

// The page "订单详情": an order's number, time and contact data over its card. It shows a copy of the order,
// which a page opened from it may change, and so it closes as soon as it is back in front.
#pragma once

#include "app/XBarActivity.h"
#include "pages/shop/OrderStatus.h"
#include "store/Records.h"

class OrderInfoActivity : public XBarActivity {
 public:
  static OrderInfoActivity* createWithID(const OrderListInfo& info, OrderStatus type) {
    return engine::make<OrderInfoActivity>(info, type);
  }
  bool init(const OrderListInfo& info, OrderStatus type);

  void XOnEnter() override;

  // Deleting by the page itself. No button is bound to it, since the card has one of its own.
  void menuDeleteClickCallback(XMenuNode* button, XTouchType type);
  void menuPayClickCallback(XMenuNode*, XTouchType) {}
  void selectDel(bool confirmed);
  void getInfos(const std::string& text, const std::string& tag) override;

 private:
  // Tells the answer to a deletion and stores it; true when the shop deleted the order.
  static bool takeDeletion(const std::string& text, const OrderListInfo& info);
  XLayer* makeDataBlock() const;

  OrderListInfo orderInfo;
  OrderStatus orderType = OrderStatus::Unpaid;
};

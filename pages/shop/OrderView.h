// The content of the order list: a card for each order of one status. Every reply rebuilds it, and it asks
// again when its page is back in front or an order is deleted.
#pragma once

#include "app/XLayer.h"
#include "net/XHttpMsgDelegate.h"
#include "pages/shop/OrderStatus.h"

class OrderView : public XLayer, public XHttpMsgDelegate {
 public:
  static OrderView* create(OrderStatus type) { return engine::make<OrderView>(type); }
  bool init(OrderStatus type);

  // Turns to that status and asks for its orders.
  void selectHandler(OrderStatus type);
  bool isReloadGoods() const;
  void reload() { setContentSize({width(), 0}); }

  void XOnEnter() override;
  using XHttpMsgDelegate::replaceData;
  void replaceData(const rapidjson::Value& data, XReadJson* reader, const std::string& tag) override;

 protected:
  void build() override;

 private:
  void reloadSoon();
  std::string statusDigit() const { return std::to_string(static_cast<int>(orderType)); }
  void requestOrders(const std::string& tag);

  OrderStatus orderType = OrderStatus::Unpaid;
};

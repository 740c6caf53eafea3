// The page "我的订单": a tab for each status over the list of the customer's orders that have it.
#pragma once

#include <array>

#include "app/XBarActivity.h"
#include "pages/shop/OrderStatus.h"

class OrderView;
struct OrderListInfo;

class OrderLayer : public XBarActivity {
 public:
  // Opens on that status's tab.
  static OrderLayer* create(OrderStatus type) { return engine::make<OrderLayer>(type); }
  bool init(OrderStatus type);

  XMenuNode* createMenuNode(const std::string& text);
  void menuSelectTypeClickCallback(XMenuNode* tab, XTouchType type);
  // Pays the selected order.
  void menuSelectClickCallback(XMenuNode* button, XTouchType type);

 private:
  void markTab(OrderStatus chosen);

  XScrollView* scrollView = nullptr;
  OrderStatus orderType = OrderStatus::Unpaid;
  OrderView* orderView = nullptr;
  std::array<XMenuNode*, 3> typeMenuNodes{};
  const OrderListInfo* selectedOrder = nullptr;
};

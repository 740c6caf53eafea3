// A list of orders as the order list shows them. It starts empty.
#pragma once

#include "store/OrderStore.h"
#include "store/Records.h"

class OrderListManager : public OrderStore<OrderListManager, OrderListInfo> {
 public:
  void initData() {}

  // Orders that were placed already have nothing to submit.
  std::string getOrderSubmit() const { return "[]"; }
};

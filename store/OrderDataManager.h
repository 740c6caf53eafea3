// Demonstration orders, made up on first use.
#pragma once

#include "store/OrderStore.h"
#include "store/Records.h"

class OrderDataManager : public OrderStore<OrderDataManager, OrderDataInfo> {
 public:
  void initData();

  // What an order of just these goods sends as "submit_order".
  static std::string getOrderSubmit(const std::vector<GoodsInfo>& goods);
};

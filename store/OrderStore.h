// What the two order stores share: a list of orders in memory, told apart by their ids.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "store/Store.h"

template <class Manager, class Order>
class OrderStore : public Store<Manager> {
 public:
  void addOrder(const Order& order) { orders.push_back(order); }
  void addNewOrder(const Order& order) { orders.insert(orders.begin(), order); }
  // The id is a copy, because the caller's may belong to an order that goes.
  void removeOrder(std::string id) {
    std::erase_if(orders, [&](const Order& order) { return order.id == id; });
  }
  void clear() { orders.clear(); }

  const std::vector<Order>& getAllShopping() const { return orders; }
  // The last order with that id, or null.
  const Order* getOrderNumberByID(const std::string& id) const {
    const auto found = std::ranges::find(orders.rbegin(), orders.rend(), id, &Order::id);
    return found == orders.rend() ? nullptr : &*found;
  }

  // Orders are never written to a file.
  std::string WriteToJson() const { return ""; }
  void saveData() const {}

 private:
  std::vector<Order> orders;
};

// The basket. Every change is announced with events::kOrderNumberChange, also when no line matched.
#pragma once

#include <string>
#include <vector>

#include "store/Records.h"
#include "store/Store.h"

class ShoppingDataManager : public Store<ShoppingDataManager> {
 public:
  struct Totals {
    int count = 0;
    float price = 0;
  };

  // Replaces the basket with the lines of "shopping.txt".
  void initData();

  // A line with the same id gains the count and takes the price and the description.
  void addOrder(const OrderInfo& line);
  // A line whose count reaches 0 stays in the basket.
  void subOrder(const std::string& id, int n);
  void removeOrder(const std::string& id);
  void clearOrder();
  // Takes out what an accepted order carried: each of its lines loses the count that was sent, and goes
  // when none is left. Goods added since stay.
  void takeOrdered(const std::vector<OrderInfo>& ordered);

  const std::vector<OrderInfo>& getAllShopping() const { return lines; }
  int getOrderNumberByID(const std::string& id) const;
  const OrderInfo* getOrderInfo(const std::string& id) const;
  Totals totals() const;

  // What an order sends as "submit_order".
  std::string getSubOrder() const;
  std::string WriteToJson() const;
  // The file has no place for a line's name and picture, so the basket only lasts for the run.
  void saveData() const {}

 private:
  void changed() const;

  std::vector<OrderInfo> lines;
};

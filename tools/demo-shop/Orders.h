// The actions on a customer's orders. Prices come from the catalogue, whatever the app says they are.
#pragma once

#include "tools/demo-shop/Catalogue.h"

namespace demo {

class Orders {
 public:
  explicit Orders(const Catalogue& catalogue) : catalogue{catalogue} {}

  Data place(Customer& customer, const Request& request);
  Data list(const Customer& customer, const Request& request) const;
  static Data remove(Customer& customer, const Request& request);
  static Data noteCancelReason(Customer& customer, const Request& request);
  // A refund for a line of a paid order, a return for one of a completed order.
  static Data askRefund(Customer& customer, const Request& request);
  static Data withdrawRefund(Customer& customer, const Request& request);

 private:
  Cents total(const Order& order) const;
  Json describe(const Order& order) const;
  Json describe(const OrderLine& line) const;

  const Catalogue& catalogue;
  int nextId = 90001;
};

}  // namespace demo

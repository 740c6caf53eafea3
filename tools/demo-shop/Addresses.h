// The actions on a customer's delivery addresses, of which one is the default while there are any.
#pragma once

#include "tools/demo-shop/Action.h"
#include "tools/demo-shop/Records.h"

namespace demo {

class Addresses {
 public:
  static Data list(const Customer& customer);
  // Changes the address that the request names, or else adds one.
  Data save(Customer& customer, const Request& request);
  static Data remove(Customer& customer, const Request& request);

 private:
  int nextId = 401;
};

}  // namespace demo

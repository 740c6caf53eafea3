// The actions on a customer's favourites. A favourite has an "id" of its own; its product's is "cid".
#pragma once

#include "tools/demo-shop/Catalogue.h"

namespace demo {

class Favourites {
 public:
  explicit Favourites(const Catalogue& catalogue) : catalogue{catalogue} {}

  Data list(const Customer& customer) const;
  Data add(Customer& customer, const Request& request);
  static Data remove(Customer& customer, const Request& request);

 private:
  const Catalogue& catalogue;
  int nextId = 7101;
};

}  // namespace demo

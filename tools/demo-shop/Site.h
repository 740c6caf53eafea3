// The shop as it behaves when nothing goes wrong: one script with many actions, and its files.
#pragma once

#include "tools/demo-shop/Accounts.h"
#include "tools/demo-shop/Addresses.h"
#include "tools/demo-shop/Catalogue.h"
#include "tools/demo-shop/Favourites.h"
#include "tools/demo-shop/Files.h"
#include "tools/demo-shop/Orders.h"

namespace demo {

class Site {
 public:
  Site(const SampleData& data, const std::string& origin);
  Site(const Site&) = delete;
  Site& operator=(const Site&) = delete;

  Reply answer(const Request& request);
  void serve(const std::string& path, std::string bytes, int status);

 private:
  Data act(const std::string& route, const Request& request);

  Files files;
  Catalogue catalogue;
  Accounts accounts;
  Addresses addresses;
  Favourites favourites{catalogue};
  Orders orders{catalogue};
};

}  // namespace demo

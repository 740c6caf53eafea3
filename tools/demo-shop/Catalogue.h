// The part of the shop that is the same for everyone: goods, promotions, articles and places.
#pragma once

#include "tools/demo-shop/Action.h"
#include "tools/demo-shop/SampleData.h"

namespace demo {

class Catalogue {
 public:
  Catalogue(const SampleData& data, std::string origin);

  Data categories() const;
  Data productPage(const Request& request) const;
  // `viewer` is null for someone who is not signed in.
  Data productInfo(const Request& request, const Customer* viewer) const;
  Data hotWords() const;
  Data search(const Request& request) const;
  Data promotions() const;
  Data articles(const Request& request) const;
  Data stores() const;
  Data areas() const;
  Data pickUpPoints(const Request& request) const;

  std::string aboutHtml() const;
  std::string productHtml(const std::string& id) const;

  // Refuses an id that is not on sale.
  const Product& product(std::string_view id) const;
  // The members that show a product in any list, but for its id.
  Data describe(const Product& product) const;
  std::string pictureUrl(const std::string& name) const;
  std::string pickUpPointName(const std::string& id) const;

 private:
  using Products = std::vector<const Product*>;

  Json rows(const Products& products) const;
  Json areasOf(const std::string& city) const;
  std::string pictureHtml(const std::string& name) const;

  const SampleData& data;
  std::string origin;
};

}  // namespace demo

#include "tools/demo-shop/Favourites.h"

namespace demo {

Data Favourites::list(const Customer& customer) const {
  const auto entry = [this](const Favourite& favourite) {
    Data row = catalogue.describe(catalogue.product(favourite.productId));
    row.insert(row.end(), {{"id", favourite.id}, {"cid", favourite.productId}});
    return Json::object(row);
  };
  return {{"collections", Json::arrayOrNull(customer.favourites, entry)}};
}

Data Favourites::add(Customer& customer, const Request& request) {
  const Product& product = catalogue.product(required(request, "id"));
  if (findBy(customer.favourites, &Favourite::productId, product.id)) return {{"message", "已经收藏过了"}};
  customer.favourites.insert(customer.favourites.begin(), {std::to_string(nextId++), product.id});
  return {{"message", "收藏成功"}};
}

Data Favourites::remove(Customer& customer, const Request& request) {
  const auto isChosen = [&](const Favourite& favourite) {
    return std::ranges::count(request.fields, Fields::value_type{"id[]", favourite.id}) > 0;
  };
  if (std::erase_if(customer.favourites, isChosen) == 0) throw Refusal{"请选择要删除的收藏"};
  return {{"message", "删除成功"}};
}

}  // namespace demo

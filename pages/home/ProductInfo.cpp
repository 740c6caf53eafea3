/*
 * Turns a product of a reply into a ProductInfo, and that into a basket line with a numeric price.
 */
#include "pages/home/ProductInfo.h"

#include "app/Utils.h"
#include "net/XReadJson.h"
#include "store/Records.h"

ProductInfo readProductInfo(const rapidjson::Value& product) {
  const auto text = [&](const char* key) { return XReadJson::getString_json(product, key); };
  return {.id = text("id"),
          .name = text("name"),
          .description = text("description"),
          .price = text("price"),
          .logourl = text("logourl"),
          .hot = text("hot") == "1"};
}

OrderInfo toBasketLine(const ProductInfo& product, int count) {
  // The values go in by position, so their order must match the members of OrderInfo.
  return {product.id,   count,           Utils::toFloat(product.price),
          product.name, product.logourl, product.description};
}

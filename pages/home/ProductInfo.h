// One product of a list reply.
#pragma once

#include <rapidjson/fwd.h>

#include <string>

struct ProductInfo {
  std::string id;
  std::string name;
  std::string description;
  std::string price;  // As the server wrote it.
  std::string logourl;
  bool hot = false;
};

struct OrderInfo;

ProductInfo readProductInfo(const rapidjson::Value& product);
OrderInfo toBasketLine(const ProductInfo& product, int count);

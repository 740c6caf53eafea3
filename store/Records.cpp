#include "store/Records.h"

#include <cmath>

#include "app/Utils.h"
#include "net/XReadJson.h"

namespace {

// Far beyond any order, and beyond what a float can tell to the yuan.
constexpr float kAbsurdAmount = 1e9f;

std::string text(const rapidjson::Value& value, const char* name) {
  return XReadJson::getString_json(value, name);
}

OrderViewInfo readOrderViewInfo(const rapidjson::Value& product) {
  return {.catid = text(product, "catid"),
          .count = XReadJson::getInt_json(product, "count"),
          .price = XReadJson::getFloatValue_json(product, "price"),
          .pname = text(product, "pname"),
          .plogourl = text(product, "plogourl"),
          .status = XReadJson::getInt_json(product, "status")};
}

}  // namespace

UserInfo readUserInfo(const rapidjson::Value& profile) {
  return {.sex = Utils::toInt(text(profile, "sex")),
          .qq = text(profile, "qq"),
          .email = text(profile, "email"),
          .truename = text(profile, "truename"),
          .username = text(profile, "username"),
          .tel = text(profile, "tel"),
          .address = text(profile, "address"),
          .headpic = text(profile, "headpic"),
          .money = text(profile, "money")};
}

UserIDInfo readUserIDInfo(const rapidjson::Value& profile) {
  return {.uid = text(profile, "uid"), .wecha_id = text(profile, "wecha_id"), .com = text(profile, "com")};
}

AddressInfo readAddressInfo(const rapidjson::Value& address) {
  return {.addr_id = text(address, "addr_id"),
          .address = text(address, "address"),
          .consignee = text(address, "consignee"),
          .phone_mob = text(address, "phone_mob"),
          .isDefault = text(address, "remark") != "0"};
}

std::optional<std::string> readAmountDue(std::span<const rapidjson::Value> lines) {
  float sum = 0;
  for (const rapidjson::Value& line : lines) {
    const int count = XReadJson::getInt_json(line, "count", -1);
    const float price = XReadJson::getFloatValue_json(line, "price", NAN);
    if (count < 0 || std::isnan(price)) return std::nullopt;
    sum = Utils::addAmount(sum, count, price);
  }
  if (lines.empty() || sum < 0 || sum >= kAbsurdAmount) return std::nullopt;
  return Utils::formatPrice(sum);
}

std::optional<OrderListInfo> readOrderListInfo(const rapidjson::Value& order) {
  const auto products = XReadJson::getArray_json(order, "pros");
  if (!products) return std::nullopt;

  OrderListInfo info{.refund = text(order, "refund") == "1",
                     .id = text(order, "id"),
                     .payWay = text(order, "dining"),
                     .orderNoText = "订单号：" + text(order, "id"),
                     .tel = text(order, "tel"),
                     .pupoint = text(order, "pupoint"),
                     .truename = text(order, "truename"),
                     .time = Utils::formatTimeToMin(Utils::toLong(text(order, "time"))),
                     .amountDue = readAmountDue(*products)};
  float total = 0;
  for (const rapidjson::Value& product : *products) {
    const OrderViewInfo& line = info.pros.emplace_back(readOrderViewInfo(product));
    total = Utils::addAmount(total, line.count, line.price);
  }
  info.total = Utils::formatPrice(total);
  return info;
}

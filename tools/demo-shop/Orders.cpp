#include "tools/demo-shop/Orders.h"

#include <rapidjson/document.h>

#include <iterator>

namespace demo {
namespace {

constexpr auto kPayByBalance = "3";
constexpr int kMostUnitsOfALine = 9999;

std::string digitOf(OrderStatus status) { return std::to_string(static_cast<int>(status)); }

Refusal malformedOrder() { return {"订单格式有误", Refusal::Cause::BadRequest}; }

int integer(const rapidjson::Value& line, const char* name) {
  if (!line.IsObject() || !line.HasMember(name) || !line[name].IsInt()) throw malformedOrder();
  return line[name].GetInt();
}

std::vector<OrderLine> submittedLines(const Request& request) {
  rapidjson::Document basket;
  basket.Parse<rapidjson::kParseIterativeFlag>(required(request, "submit_order").c_str());
  if (basket.HasParseError() || !basket.IsArray()) throw malformedOrder();
  std::vector<OrderLine> lines;
  for (const auto& line : basket.GetArray()) {
    const int count = integer(line, "count");
    if (count < 0 || count > kMostUnitsOfALine) throw Refusal{"商品数量有误"};
    if (count > 0) lines.push_back({std::to_string(integer(line, "catid")), count});
  }
  if (lines.empty()) throw Refusal{"菜篮子是空的"};
  return lines;
}

Order& orderOf(Customer& customer, std::string_view id) {
  return existing(customer.orders, &Order::id, id, {"订单不存在"});
}

OrderLine& refundableLine(Customer& customer, const Request& request) {
  Order& order = orderOf(customer, required(request, "id"));
  if (order.status != OrderStatus::Paid && order.status != OrderStatus::Completed) {
    throw Refusal{"该订单不能申请退款"};
  }
  return existing(order.lines, &OrderLine::productId, required(request, "pids"), {"订单中没有该商品"});
}

}  // namespace

Data Orders::place(Customer& customer, const Request& request) {
  filledIn(request, "address", "请填写收货地址");
  Order order{.payType = filledIn(request, "zfway", "请选择付款方式"),
              .consignee = required(request, "truename"),
              .tel = required(request, "tel"),
              .pickUpPointId = required(request, "pupoint"),
              .time = std::time(nullptr),
              .lines = submittedLines(request)};
  const Cents price = total(order);
  if (order.payType == kPayByBalance) {
    if (customer.balance < price) throw Refusal{"余额不足"};
    customer.balance -= price;
    order.status = OrderStatus::Paid;
  }
  order.id = std::to_string(nextId++);
  customer.orders.insert(customer.orders.begin(), order);
  return {{"message", order.status == OrderStatus::Paid ? "下单成功，已用余额支付" : "下单成功"},
          {"cid", order.id},
          {"carts", Json::array(order.lines, [this](const OrderLine& line) { return describe(line); })},
          {"cartsid", order.id},
          {"cartsprice", priceText(price)}};
}

Data Orders::list(const Customer& customer, const Request& request) const {
  const std::string status = required(request, "handled");
  std::vector<Order> shown;
  std::ranges::copy_if(customer.orders, std::back_inserter(shown),
                       [&](const Order& order) { return status.empty() || digitOf(order.status) == status; });
  return {{"orders", Json::arrayOrNull(shown, [this](const Order& order) { return describe(order); })}};
}

Data Orders::remove(Customer& customer, const Request& request) {
  const std::string id = required(request, "id");
  if (orderOf(customer, id).status == OrderStatus::Paid) throw Refusal{"已支付的订单不能删除"};
  std::erase_if(customer.orders, [&](const Order& order) { return order.id == id; });
  return {{"message", "订单已删除"}, {"metaTitle", "订单已删除"}};
}

Data Orders::noteCancelReason(Customer& customer, const Request& request) {
  orderOf(customer, required(request, "pid"));
  required(request, "content");
  return {{"message", "感谢您的反馈"}};
}

Data Orders::askRefund(Customer& customer, const Request& request) {
  OrderLine& line = refundableLine(customer, request);
  if (line.refundAsked) throw Refusal{"申请正在处理中，请勿重复提交"};
  line.refundAsked = true;
  return {{"message", "申请已提交"}};
}

Data Orders::withdrawRefund(Customer& customer, const Request& request) {
  OrderLine& line = refundableLine(customer, request);
  if (!line.refundAsked) throw Refusal{"没有可以撤销的申请"};
  line.refundAsked = false;
  return {{"message", "申请已撤销"}};
}

Cents Orders::total(const Order& order) const {
  Cents sum = 0;
  for (const OrderLine& line : order.lines) sum += line.count * catalogue.product(line.productId).price;
  return sum;
}

Json Orders::describe(const Order& order) const {
  return Json::object(
      {{"id", order.id},
       {"handled", digitOf(order.status)},
       {"dining", order.payType},
       {"truename", order.consignee},
       {"tel", order.tel},
       {"pupoint", catalogue.pickUpPointName(order.pickUpPointId)},
       {"time", std::to_string(order.time)},
       {"refund", std::ranges::any_of(order.lines, &OrderLine::refundAsked) ? "1" : "0"},
       {"pros", Json::array(order.lines, [this](const OrderLine& line) { return describe(line); })}});
}

Json Orders::describe(const OrderLine& line) const {
  const Product& product = catalogue.product(line.productId);
  return Json::object({{"catid", product.id},
                       {"pname", product.name},
                       {"plogourl", catalogue.pictureUrl(product.id)},
                       {"count", line.count},
                       {"price", yuan(product.price)},
                       {"status", line.refundAsked ? 1 : 0}});
}

}  // namespace demo

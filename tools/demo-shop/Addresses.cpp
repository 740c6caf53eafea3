#include "tools/demo-shop/Addresses.h"

namespace demo {
namespace {

Address& addressOf(Customer& customer, std::string_view id) {
  return existing(customer.addresses, &Address::id, id, {"收货地址不存在"});
}

// The newest other address takes over; an only address stays the default.
void giveUpDefault(Customer& customer, const std::string& id) {
  if (customer.defaultAddressId != id) return;
  for (const Address& address : customer.addresses) {
    if (address.id != id) customer.defaultAddressId = address.id;
  }
}

}  // namespace

Data Addresses::list(const Customer& customer) {
  const auto entry = [&](const Address& address) {
    return Json::object({{"addr_id", address.id},
                         {"consignee", address.consignee},
                         {"address", address.street},
                         {"phone_mob", address.phone},
                         {"remark", address.id == customer.defaultAddressId ? "1" : "0"}});
  };
  return {{"address", Json::array(customer.addresses, entry)}};
}

Data Addresses::save(Customer& customer, const Request& request) {
  Address address{.id = request.field("addr_id"),
                  .consignee = filledIn(request, "consignee", "请填写联系人"),
                  .phone = filledIn(request, "phone_mob", "请填写联系电话"),
                  .street = filledIn(request, "address", "请填写收货地址")};
  if (request.has("addr_id")) {
    addressOf(customer, address.id) = address;
  } else {
    address.id = std::to_string(nextId++);
    customer.addresses.push_back(address);
  }
  if (request.field("remark") == "1" || customer.addresses.size() == 1) {
    customer.defaultAddressId = address.id;
  } else {
    giveUpDefault(customer, address.id);
  }
  // Only here is the id a number.
  return {{"message", "保存成功"}, {"addr_id", std::stoi(address.id)}};
}

Data Addresses::remove(Customer& customer, const Request& request) {
  const std::string id = addressOf(customer, required(request, "id")).id;
  giveUpDefault(customer, id);
  std::erase_if(customer.addresses, [&](const Address& address) { return address.id == id; });
  return {{"message", "删除成功"}};
}

}  // namespace demo

// The plain records that the stores hold and the pages pass around, and how they are read from a reply.
// A field that comes from the server is named after its key there.
#pragma once

#include <rapidjson/fwd.h>

#include <optional>
#include <span>
#include <string>
#include <vector>

// The customer's profile.
struct UserInfo {
  int sex = 0;
  std::string qq;
  std::string email;
  std::string truename;
  std::string username;
  std::string tel;
  std::string address;
  std::string headpic;
  std::string money;  // The balance, as the server wrote it.
};
UserInfo readUserInfo(const rapidjson::Value& profile);

// What the server knows the customer by.
struct UserIDInfo {
  std::string uid;
  std::string wecha_id;
  std::string com;
};
UserIDInfo readUserIDInfo(const rapidjson::Value& profile);

// One line of the basket.
struct OrderInfo {
  std::string id;
  int count = 0;
  float price = 0;  // Of one unit.
  std::string name;
  std::string logourl;
  std::string descirble;
};

// One delivery address.
struct AddressInfo {
  std::string addr_id;
  std::string address;
  std::string consignee;
  std::string phone_mob;
  std::string spareText;
  bool isDefault = false;  // In the address store: selected for the next order.
};
// The address is the default unless its "remark" is "0".
AddressInfo readAddressInfo(const rapidjson::Value& address);

struct AttrInfo {
  std::string name;
  std::string id;
};

// One product of a demonstration order, or of an order that bypasses the basket.
struct GoodsInfo {
  std::string id;
  int count = 0;
  float price = 0;
};

struct OrderDataInfo {
  std::string id;
  std::vector<GoodsInfo> goods;
  int time = 0;  // Seconds since the epoch.
};

// One product of a listed order.
struct OrderViewInfo {
  std::string catid;  // The product's id.
  int count = 0;
  float price = 0;
  std::string pname;
  std::string plogourl;
  int status = 0;  // Not 0 while a refund or a return is asked for.
};

// What the shop asks for an order's lines, as a price text. Nothing unless there are lines, each has its
// count and price, and they add up to a sum that can be paid.
std::optional<std::string> readAmountDue(std::span<const rapidjson::Value> lines);

// An order as the order list shows it.
struct OrderListInfo {
  std::vector<OrderViewInfo> pros;
  bool refund = false;
  std::string id;
  std::string total;
  std::string payWay;
  std::string orderNoText;
  std::string tel;
  std::string pupoint;
  std::string truename;
  std::string time;
  std::optional<std::string> amountDue;  // Unlike the total, it leaves out no line that cannot be read.
};
// Nothing for an order without a list of products.
std::optional<OrderListInfo> readOrderListInfo(const rapidjson::Value& order);

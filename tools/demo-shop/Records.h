// What the shop knows about its goods, its places and its customers.
#pragma once

#include <cstdint>
#include <ctime>
#include <map>
#include <string>
#include <vector>

namespace demo {

using Cents = std::int64_t;

// 1280 gives "12.80".
inline std::string priceText(Cents cents) {
  return std::to_string(cents / 100) + (cents % 100 < 10 ? ".0" : ".") + std::to_string(cents % 100);
}

inline double yuan(Cents cents) { return static_cast<double>(cents) / 100; }

struct Named {
  std::string id, name;
};

struct Product {
  std::string id, categoryId, name, description, origin, storage;
  Cents price = 0;
  bool hot = false;
};

struct Promotion {
  std::string picture, title, description, content;
  int daysAgo = 0;
};

struct Article {
  std::string categoryId, title, content;
};

struct PickUpPoint {
  std::string id, city, area, name, address, tel, hours, remark;
};

struct Address {
  std::string id, consignee, phone, street;
};

struct Favourite {
  std::string id, productId;
};

struct OrderLine {
  std::string productId;
  int count = 0;
  bool refundAsked = false;
};

enum class OrderStatus { Unpaid = 0, Paid = 1, Completed = 2, Cancelled = 3 };

struct Order {
  std::string id, payType, consignee, tel, pickUpPointId;
  OrderStatus status = OrderStatus::Unpaid;
  std::time_t time = 0;
  std::vector<OrderLine> lines;
};

struct Customer {
  std::string uid, wechaId, username, password;
  std::string headPicture;                     // A path on this server, or empty.
  std::map<std::string, std::string> profile;  // By the names of the profile form's fields.
  Cents balance = 0;
  std::string defaultAddressId;
  std::vector<Address> addresses;     // Oldest first.
  std::vector<Favourite> favourites;  // Newest first.
  std::vector<Order> orders;          // Newest first.
};

}  // namespace demo

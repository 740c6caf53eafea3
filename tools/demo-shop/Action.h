// What the script's actions share: how one reads its fields, answers and refuses.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "tools/demo-shop/Exchange.h"
#include "tools/demo-shop/Json.h"

namespace demo {

// What an action adds to the "data" of its reply.
using Data = Json::Members;

// Thrown by an action that will not do what it is asked.
struct Refusal {
  enum class Cause { ShopRule, UnknownCustomer, BadRequest };

  std::string message;
  Cause cause = Cause::ShopRule;
};

Reply acceptance(Data data);
Reply rejection(const Refusal& refusal);

// A field that must be sent, though it may be empty.
std::string required(const Request& request, std::string_view name);
// A field that the customer must have filled in; `complaint` says so.
std::string filledIn(const Request& request, std::string_view name, const char* complaint);

// The record whose `key` is `value`, or null.
template <class Records, class Key>
auto* findBy(Records& records, Key key, std::string_view value) {
  const auto found = std::ranges::find(records, value, key);
  return found == records.end() ? nullptr : &*found;
}

// As findBy, but refuses when there is no such record.
template <class Records, class Key>
auto& existing(Records& records, Key key, std::string_view value, const Refusal& otherwise) {
  auto* record = findBy(records, key, value);
  if (!record) throw otherwise;
  return *record;
}

}  // namespace demo

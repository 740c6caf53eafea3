#include "tools/demo-shop/Action.h"

namespace demo {
namespace {

// The outer "state" says whether the request was understood, the inner one whether it was granted.
Reply envelope(bool understood, bool granted, bool signedIn, Data data) {
  data.insert(data.begin(), {{"state", granted}, {"login_state", signedIn ? 1 : 0}});
  return {Json::object({{"state", understood}, {"data", Json::object(data)}}).text()};
}

}  // namespace

Reply acceptance(Data data) { return envelope(true, true, true, std::move(data)); }

Reply rejection(const Refusal& refusal) {
  using enum Refusal::Cause;
  // The order pages look for the message under "metaTitle".
  return envelope(refusal.cause != BadRequest, false, refusal.cause != UnknownCustomer,
                  {{"message", refusal.message}, {"metaTitle", refusal.message}});
}

std::string required(const Request& request, std::string_view name) {
  if (!request.has(name)) throw Refusal{"缺少参数：" + std::string{name}, Refusal::Cause::BadRequest};
  return request.field(name);
}

std::string filledIn(const Request& request, std::string_view name, const char* complaint) {
  std::string value = required(request, name);
  if (value.empty()) throw Refusal{complaint};
  return value;
}

}  // namespace demo

#include "tools/demo-shop/Exchange.h"

#include <algorithm>

namespace demo {

bool Request::has(std::string_view name) const {
  return std::ranges::find(fields, name, &Fields::value_type::first) != fields.end();
}

std::string Request::field(std::string_view name) const {
  const auto last = std::ranges::find(fields.rbegin(), fields.rend(), name, &Fields::value_type::first);
  return last == fields.rend() ? std::string{} : last->second;
}

}  // namespace demo

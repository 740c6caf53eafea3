// A request as the demo shop received it, and the reply it gets.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace demo {

using Fields = std::vector<std::pair<std::string, std::string>>;

struct Request {
  std::string method;
  std::string target;  // The path and the query, as sent.
  std::string body;    // As sent.
  std::string path;    // Decoded, without the query.
  std::string action;  // The field "a" for the shop's script; the path for a picture or a file.
  Fields fields;       // Decoded and in order: those of the query, then those of the body.

  bool has(std::string_view name) const;
  // The last value sent under `name`, or "" if there is none.
  std::string field(std::string_view name) const;
};

enum class Delivery {
  Whole,
  Held,     // Sent whole once DemoShop::release lets it go.
  CutOff,   // The connection closes halfway through the announced body.
  Dropped,  // The connection closes without a byte.
};

struct Reply {
  std::string body;
  int status = 200;
  std::string contentType = "application/json; charset=utf-8";
  std::chrono::milliseconds delay{0};
  Delivery delivery = Delivery::Whole;
};

}  // namespace demo

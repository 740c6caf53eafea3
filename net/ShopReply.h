// A reply of the shop, read once: whether it is JSON, whether the shop took the request, and its data.
// Every receiver reads its reply through this, so that the envelope is unwrapped in one place.
#pragma once

#include <rapidjson/document.h>

#include <string>

class ShopReply {
 public:
  // An empty text is a failed transfer.
  explicit ShopReply(const std::string& text);

  bool isJson() const { return json; }
  // The top-level "state" is the JSON value true and there is "data".
  bool isAccepted() const { return accepted; }
  // Accepted, and its data's own "state" is true as well: what most changes answer when they are done.
  bool isDone() const;
  // The "data", or a null value when there is none.
  const rapidjson::Value& data() const;
  const rapidjson::Value& envelope() const { return root; }
  // True when the reply is JSON; otherwise tells the customer "网络错误".
  bool checkJson() const;

 private:
  rapidjson::Document root;
  bool json = false;
  bool accepted = false;
};

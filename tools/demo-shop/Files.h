// What the server hands out as it is: the shop's pictures, uploads and a test's own files.
#pragma once

#include <map>
#include <string>

#include "tools/demo-shop/Exchange.h"

namespace demo {

inline constexpr auto kHtmlType = "text/html; charset=utf-8";

class Files {
 public:
  void add(const std::string& path, std::string bytes, int status = 200);
  Reply get(const std::string& path) const;

 private:
  std::map<std::string, Reply> added;
};

}  // namespace demo

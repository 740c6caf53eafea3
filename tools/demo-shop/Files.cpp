#include "tools/demo-shop/Files.h"

#include "tools/demo-shop/SampleData.h"

namespace demo {
namespace {

constexpr int kNotFound = 404;

Reply fileReply(const std::string& path, std::string bytes, int status = 200) {
  const char* type = path.ends_with(".png")    ? "image/png"
                     : path.ends_with(".html") ? kHtmlType
                                               : "application/octet-stream";
  return {std::move(bytes), status, type};
}

bool isPicturePath(const std::string& path) {
  return path.starts_with("/pictures/") && path.find("..") == std::string::npos;
}

}  // namespace

void Files::add(const std::string& path, std::string bytes, int status) {
  added[path] = fileReply(path, std::move(bytes), status);
}

Reply Files::get(const std::string& path) const {
  if (const auto file = added.find(path); file != added.end()) return file->second;
  if (isPicturePath(path)) {
    if (auto bytes = readDataFile("." + path)) return fileReply(path, std::move(*bytes));
  }
  return {"<h1>404 Not Found</h1>", kNotFound, kHtmlType};
}

}  // namespace demo

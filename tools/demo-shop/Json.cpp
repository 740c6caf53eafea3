#include "tools/demo-shop/Json.h"

#include <rapidjson/document.h>
#include <rapidjson/writer.h>

namespace demo {
namespace {

std::string serialise(const rapidjson::Value& value) {
  rapidjson::StringBuffer buffer;
  rapidjson::Writer writer{buffer};
  value.Accept(writer);
  return buffer.GetString();
}

std::string quoted(std::string_view text) {
  return serialise(rapidjson::Value{rapidjson::StringRef(text.data(), text.size())});
}

}  // namespace

Json::Json(bool value) : serialised{value ? "true" : "false"} {}
Json::Json(int value) : serialised{std::to_string(value)} {}
Json::Json(double value) : serialised{serialise(rapidjson::Value{value})} {}
Json::Json(const char* value) : serialised{quoted(std::string_view{value})} {}
Json::Json(const std::string& value) : serialised{quoted(std::string_view{value})} {}

Json Json::object(const Members& members) {
  std::vector<std::string> texts;
  for (const auto& [name, value] : members) texts.push_back(quoted(name) + ':' + value.text());
  return joined('{', texts, '}');
}

Json Json::joined(char open, const std::vector<std::string>& texts, char close) {
  Json json;
  json.serialised = open;
  for (const std::string& text : texts) {
    if (&text != &texts.front()) json.serialised += ',';
    json.serialised += text;
  }
  json.serialised += close;
  return json;
}

}  // namespace demo

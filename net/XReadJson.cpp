#include "net/XReadJson.h"

#include <rapidjson/memorystream.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

#include "app/Utils.h"
#include "platform/engine/Director.h"

namespace {

using Value = rapidjson::Value;

// The parser recurses once per level of nesting, and its arithmetic overflows on an endless exponent.
constexpr int kMaxDepth = 256;
constexpr int kMaxExponent = 1'000'000;

// The position of the quote that closes the string which opens at `start`; past the end without one.
std::size_t endOfString(std::string_view text, std::size_t start) {
  std::size_t at = start + 1;
  while (at < text.size() && text[at] != '"') at += text[at] == '\\' ? 2 : 1;
  return at;
}

bool isWithinLimits(std::string_view text) {
  int depth = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (c == '"') at = endOfString(text, at);
    if ((c == '[' || c == '{') && ++depth > kMaxDepth) return false;
    if ((c == ']' || c == '}') && --depth < 0) return false;
    if ((c == 'e' || c == 'E') && Utils::toInt(text.substr(at + 1)) < -kMaxExponent) return false;
  }
  return true;
}

const Value* findMember(const Value& value, const char* name) {
  if (!value.IsObject()) return nullptr;
  const auto member = value.FindMember(name);
  return member == value.MemberEnd() ? nullptr : &member->value;
}

const Value* findElement(const Value& value, int index) {
  const bool exists = value.IsArray() && index >= 0 && static_cast<unsigned>(index) < value.Size();
  return exists ? value.Begin() + index : nullptr;
}

// The number that the whole of a text value spells.
template <class Number>
std::optional<Number> spelledNumber(const Value& value) {
  if (!value.IsString()) return std::nullopt;
  const char* end = value.GetString() + value.GetStringLength();
  Number number{};
  const auto result = std::from_chars(value.GetString(), end, number);
  return result.ec == std::errc() && result.ptr == end ? std::optional(number) : std::nullopt;
}

}  // namespace

XReadJson* XReadJson::getIntanse() {
  static auto* const instance = new XReadJson;
  return instance;
}

// The parser takes a NUL for the end of the text, so it stops after the value and the rest is looked at here.
bool XReadJson::getJsonRootValueByJsonData(const std::string& text, rapidjson::Document& doc) {
  if (!isWithinLimits(text)) return false;
  rapidjson::MemoryStream stream(text.data(), text.size());
  if (doc.ParseStream<rapidjson::kParseStopWhenDoneFlag>(stream).HasParseError()) return false;
  return text.find_first_not_of(" \t\n\r", stream.Tell()) == std::string::npos;
}

bool XReadJson::getJsonRootValue(const std::string& path, rapidjson::Document& doc, std::size_t largest) {
  return getJsonRootValueByJsonData(engine::files().read(path, largest).value_or(""), doc) && doc.IsObject();
}

bool XReadJson::copyFile(const std::string& from, const std::string& to, std::size_t largest) {
  return engine::writeFile(to, engine::files().read(from, largest).value_or(""),
                           engine::FileAccess::OwnerOnly);
}

bool XReadJson::isHave(const Value& value, const char* name) { return findMember(value, name) != nullptr; }

const Value& XReadJson::getSubValue_json(const Value& value, const char* name) {
  const Value* member = findMember(value, name);
  return member ? *member : value;
}

const Value& XReadJson::getSubValue_json(const Value& value, int index) {
  const Value* element = findElement(value, index);
  return element ? *element : value;
}

std::optional<XReadJson::Array> XReadJson::getArray_json(const Value& value, const char* name) {
  const Value* member = findMember(value, name);
  if (!member || !member->IsArray()) return std::nullopt;
  return Array(member->Begin(), member->Size());
}

int XReadJson::getInt_json(const Value& value, const char* name, int def) {
  const Value* member = findMember(value, name);
  return member ? getInt_json(*member, def) : def;
}

float XReadJson::getFloatValue_json(const Value& value, const char* name, float def) {
  const Value* member = findMember(value, name);
  return member ? getFloatValue_json(*member, def) : def;
}

bool XReadJson::getBooleanValue_json(const Value& value, const char* name, bool def) {
  const Value* member = findMember(value, name);
  return member && !member->IsArray() ? getBooleanValue_json(*member, def) : def;
}

std::string XReadJson::getString_json(const Value& value, const char* name) {
  const Value* member = findMember(value, name);
  if (!member) return "";
  if (member->IsDouble()) return Utils::formatDecimal(member->GetDouble());
  if (member->IsInt()) return std::to_string(member->GetInt());
  return getString_json(*member);
}

int XReadJson::getArrayCount_json(const Value& value, const char* name, int def) {
  const auto array = getArray_json(value, name);
  return array ? static_cast<int>(array->size()) : def;
}

int XReadJson::getInt_json(const Value& value, int def) {
  return value.IsInt() ? value.GetInt() : spelledNumber<int>(value).value_or(def);
}

float XReadJson::getFloatValue_json(const Value& value, float def) {
  const double number = value.IsNumber() ? value.GetDouble() : spelledNumber<double>(value).value_or(def);
  return std::abs(number) <= std::numeric_limits<float>::max() ? static_cast<float>(number) : def;
}

bool XReadJson::getBooleanValue_json(const Value& value, bool def) {
  return value.IsNull() ? def : value.IsTrue();
}

std::string XReadJson::getString_json(const Value& value) {
  return value.IsString() ? std::string(value.GetString(), value.GetStringLength()) : "";
}

void XReadJson::getArrayString_json(const Value& value, std::vector<std::string>& out) {
  if (!value.IsArray()) return;
  for (const Value& element : value.GetArray()) out.push_back(getString_json(element));
}

void XReadJson::getArrayInt_json(const Value& value, std::vector<int>& out) {
  if (!value.IsArray()) return;
  for (const Value& element : value.GetArray()) out.push_back(getInt_json(element, 0));
}

int XReadJson::getIntValueFromArray_json(const Value& value, const char* name, int index, int def) {
  const Value* element = findElement(value, index);
  return element ? getInt_json(*element, name) : def;
}

float XReadJson::getFloatValueFromArray_json(const Value& value, const char* name, int index, float def) {
  const Value* element = findElement(value, index);
  return element ? getFloatValue_json(*element, name) : def;
}

bool XReadJson::getBoolValueFromArray_json(const Value& value, const char* name, int index, bool def) {
  const Value* element = findElement(value, index);
  return element ? getBooleanValue_json(*element, name) : def;
}

std::string XReadJson::getStringValueFromArray_json(const Value& value, const char* name, int index) {
  const Value* element = findElement(value, index);
  return element ? getString_json(*element, name) : "";
}

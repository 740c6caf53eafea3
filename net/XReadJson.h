// The one JSON reader. It takes any text and any value: what is missing or of another kind reads as the
// default, so callers never ask rapidjson themselves.
#pragma once

#include <rapidjson/document.h>

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

class XReadJson {
 public:
  using Value = rapidjson::Value;
  using Array = std::span<const Value>;

  static XReadJson* getIntanse();
  virtual ~XReadJson() = default;

  // True for exactly one JSON value of any kind, with nothing but white space after it, unless it is nested
  // absurdly deep. Texts are read whole, a NUL included, here and in the getters.
  static bool getJsonRootValueByJsonData(const std::string& text, rapidjson::Document& doc);
  // True for a file of at most `largest` bytes that holds one JSON object.
  static bool getJsonRootValue(const std::string& path, rapidjson::Document& doc, std::size_t largest);
  // The copy is for its owner's eyes only. A source that cannot be read, or is longer than `largest`,
  // gives an empty one.
  static bool copyFile(const std::string& from, const std::string& to, std::size_t largest);

  static bool isHave(const Value& value, const char* name);
  // Both give back `value` itself when it has no such member or element.
  static const Value& getSubValue_json(const Value& value, const char* name);
  static const Value& getSubValue_json(const Value& value, int index);
  // The elements of a member, or nothing when it is no array:
  //   if (const auto cats = XReadJson::getArray_json(data, "cats"))
  //     for (const rapidjson::Value& cat : *cats) ...
  static std::optional<Array> getArray_json(const Value& value, const char* name);

  // A member of an object. A text that is a number reads as that number, and a number as its text. A float
  // is always finite. Only the JSON value true is true.
  static int getInt_json(const Value& value, const char* name, int def = 0);
  static float getFloatValue_json(const Value& value, const char* name, float def = 0);
  static bool getBooleanValue_json(const Value& value, const char* name, bool def = false);
  static std::string getString_json(const Value& value, const char* name);
  static int getArrayCount_json(const Value& value, const char* name, int def = 0);

  // The value itself.
  static int getInt_json(const Value& value, int def);
  static float getFloatValue_json(const Value& value, float def);
  static bool getBooleanValue_json(const Value& value, bool def);
  static std::string getString_json(const Value& value);
  static void getArrayString_json(const Value& value, std::vector<std::string>& out);
  static void getArrayInt_json(const Value& value, std::vector<int>& out);

  // A member of the object at `index` of an array. The default is for a missing element.
  static int getIntValueFromArray_json(const Value& value, const char* name, int index, int def);
  static float getFloatValueFromArray_json(const Value& value, const char* name, int index, float def);
  static bool getBoolValueFromArray_json(const Value& value, const char* name, int index, bool def);
  static std::string getStringValueFromArray_json(const Value& value, const char* name, int index);
};

/*
 * Pins down how the JSON helpers treat odd input, mostly by tables of cases. The reader is first
 * asked which texts it accepts, then how it converts a member of one kind into another type, and
 * what it returns when there is nothing to read. The writer tests compare the exact text produced.
 */
#include <gmock/gmock.h>

#include "app/Utils.h"
#include "net/XReadJson.h"
#include "net/XWriteJson.h"

namespace {

using namespace std::string_literals;
using testing::ElementsAre;

// A text that does not parse fails the test but does not stop it, so the caller goes on with
// whatever the document holds.
rapidjson::Document parsed(const std::string& text) {
  rapidjson::Document doc;
  EXPECT_TRUE(XReadJson::getJsonRootValueByJsonData(text, doc)) << text;
  return doc;
}

std::string nested(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(JsonReader, AcceptsExactlyOneValueOfSaneShape) {
  const std::pair<std::string, bool> cases[] = {
      {" {} ", true},
      {"7", true},
      {"1e-400", true},
      {nested(200), true},
      {R"(["\")" + std::string(1000, '[') + R"( e-99999999999"])", true},
      {"", false},
      {"{}x", false},
      {"{}\0"s, false},
      {"{} \0 ]]]"s, false},
      {"\0{}"s, false},
      {"{\"a\":1\0}"s, false},
      {"{} \t\r\n", true},
      {R"("open\)", false},
      {nested(200'000), false},
      {R"(["\\",)" + nested(200'000) + "]", false},
      {"0.00000000001e-2147483639", false},
  };
  for (const auto& [text, accepted] : cases) {
    rapidjson::Document doc;
    EXPECT_EQ(XReadJson::getJsonRootValueByJsonData(text, doc), accepted) << text.substr(0, 40);
  }
}

TEST(JsonReader, ReadsAMemberOfAnyKindAsAnyType) {
  // No case contains -9, so a default can be told from a converted value or a zero.
  constexpr int kDefault = -9;
  // One row gives the result of all four getters for the same value. 4000000000 is above the
  // largest int, 2147483647, so the integer falls back to the default while the float holds it;
  // 1e300 is too large for a float as well. A text counts as a number only if all of it is one.
  // For the flag, null and an array keep the default, but numbers, texts and an empty object give
  // false, even the text "true".
  const struct {
    std::string json;
    int integer;
    float number;
    std::string text;
    bool flag;  // With the default true.
  } cases[] = {
      {"42", 42, 42, "42", false},
      {R"("42")", 42, 42, "42", false},
      {"12.5", kDefault, 12.5, "12.500000", false},
      {R"("3.50")", kDefault, 3.5, "3.50", false},
      {"4000000000", kDefault, 4e9, "", false},
      {R"("4000000000")", kDefault, 4e9, "4000000000", false},
      {R"("1e300")", kDefault, kDefault, "1e300", false},
      {R"("nan")", kDefault, kDefault, "nan", false},
      {R"("3元")", kDefault, kDefault, "3元", false},
      {R"("a\u0000b")", kDefault, kDefault, "a\0b"s, false},
      {R"("true")", kDefault, kDefault, "true", false},
      {"true", kDefault, kDefault, "", true},
      {"false", kDefault, kDefault, "", false},
      {"null", kDefault, kDefault, "", true},
      {"[1]", kDefault, kDefault, "", true},
      {"{}", kDefault, kDefault, "", false},
  };
  for (const auto& [json, integer, number, text, flag] : cases) {
    SCOPED_TRACE(json);
    // The decoys on both sides check that names are case-sensitive and that the first of two equal
    // names wins: a wrong match would read 0 or 1.
    const auto doc = parsed(R"({"V":0,"v":)" + json + R"(,"v":1})");
    EXPECT_EQ(XReadJson::getInt_json(doc, "v", kDefault), integer);
    EXPECT_EQ(XReadJson::getFloatValue_json(doc, "v", kDefault), number);
    EXPECT_EQ(XReadJson::getString_json(doc, "v"), text);
    EXPECT_EQ(XReadJson::getBooleanValue_json(doc, "v", true), flag);
  }
}

TEST(JsonReader, StaysOnAValueThatHasNoSuchPart) {
  for (const char* json : {"null", "7", R"("v")", "[]", R"({"other":1})"}) {
    SCOPED_TRACE(json);
    const auto doc = parsed(json);
    EXPECT_FALSE(XReadJson::isHave(doc, "v"));
    EXPECT_FALSE(XReadJson::getArray_json(doc, "v"));
    EXPECT_EQ(XReadJson::getInt_json(doc, "v", 5), 5);
    // A missing part gives back the very value that was asked, not a copy or a null. Callers can
    // chain lookups without a check, but must use isHave to notice that something is missing.
    EXPECT_EQ(&XReadJson::getSubValue_json(doc, "v"), &doc);
    EXPECT_EQ(&XReadJson::getSubValue_json(doc, 0), &doc);
    EXPECT_EQ(&XReadJson::getSubValue_json(doc, -1), &doc);
  }
}

TEST(JsonReader, ReadsArrays) {
  const auto doc = parsed(R"({"none":[],"text":"x","rows":[{"n":4},"5",6]})");
  // An empty array is a result with no elements, while a member that is no array gives no result
  // at all.
  EXPECT_TRUE(XReadJson::getArray_json(doc, "none").value().empty());
  EXPECT_FALSE(XReadJson::getArray_json(doc, "text"));
  EXPECT_EQ(XReadJson::getArrayCount_json(doc, "rows"), 3);

  const rapidjson::Value& rows = XReadJson::getSubValue_json(doc, "rows");
  EXPECT_EQ(XReadJson::getIntValueFromArray_json(rows, "n", 0, -1), 4);
  // Row 1 exists but is the text "5", so the answer is 0 and not the default. Only an index past
  // the end, such as 3, gives -1.
  EXPECT_EQ(XReadJson::getIntValueFromArray_json(rows, "n", 1, -1), 0);
  EXPECT_EQ(XReadJson::getIntValueFromArray_json(rows, "n", 3, -1), -1);
  std::vector<int> numbers;
  XReadJson::getArrayInt_json(rows, numbers);
  // Elements that cannot be converted keep their place as 0 or as an empty text, so the indexes
  // still match. Here the number 6 becomes an empty text, unlike in getString_json, which turns 42
  // into "42".
  EXPECT_THAT(numbers, ElementsAre(0, 5, 6));
  std::vector<std::string> texts;
  XReadJson::getArrayString_json(rows, texts);
  EXPECT_THAT(texts, ElementsAre("", "5", ""));

  const auto goods = parsed(R"([{"price":2.5,"hot":true,"name":"葱"}])");
  EXPECT_EQ(XReadJson::getFloatValueFromArray_json(goods, "price", 0, -1), 2.5);
  EXPECT_TRUE(XReadJson::getBoolValueFromArray_json(goods, "hot", 0, false));
  EXPECT_EQ(XReadJson::getStringValueFromArray_json(goods, "name", 0), "葱");
  EXPECT_EQ(XReadJson::getStringValueFromArray_json(goods, "name", 1), "");
}

TEST(JsonWriter, WritesTextsInOrderAndStartsAfresh) {
  XWriteJson writer;
  writer.addMemmber("name", "白\"菜");
  writer.addMemmber("id", "7");
  EXPECT_EQ(writer.getJsonString(), R"({"name":"白\"菜","id":"7"})");
  // Taking the text empties the writer, so a second call without new members gives an empty
  // object.
  EXPECT_EQ(writer.getJsonString(), "{}");
}

TEST(JsonWriter, WritesAParsedValueCompactly) {
  EXPECT_EQ(Utils::getJsonString(parsed(R"({ "id": [ "7", null ] })")), R"({"id":["7",null]})");
  // A null document gives an empty text, not the word null.
  EXPECT_EQ(Utils::getJsonString(parsed("null")), "");
}

}  // namespace

/*
 * Checks the text, number, time, URL and screen helpers of Utils, largely with tables of inputs
 * and expected results. The calls keep no state between them, except that the time test sets the
 * time zone of the whole process. Only the last test needs a scene, because it converts between
 * window pixels and scene units.
 */
#include "app/Utils.h"

#include <climits>
#include <ctime>

#include "tests/support/SceneTest.h"

namespace {

using testing::ElementsAre;

TEST(Utils, CutsTextsBetweenCharacters) {
  // The limit counts columns: one for a, ¥ or é, two for 一 or 🥬. With limit 4, "a一二" stops at 1 +
  // 2 = 3, since 二 would make 5. The added … is not counted, and a stray byte takes up room but is
  // kept as it is.
  const std::tuple<std::string, int, std::string> cases[] = {
      {"", 4, ""},
      {"abcdefgh", 4, "abcd…"},
      {"ab一二三四五", 10, "ab一二三四…"},
      {"a一二", 4, "a一…"},
      {"一二", 4, "一二"},
      {"¥¥¥", 2, "¥¥…"},
      {"ééé", 2, "éé…"},
      {"🥬🥬a", 3, "🥬…"},
      {"a\xE4\xB8", 9, "a\xE4\xB8"},
      {"\xE4一二", 4, "\xE4一…"},
      {"a", -1, "…"},
  };
  for (const auto& [text, limit, cut] : cases) EXPECT_EQ(Utils::SubHanZi(text, limit), cut);
  // Line breaks are not counted and no … is added: 一, a and 三 make 5, and 四 would make 7.
  EXPECT_EQ(Utils::SubHanZiAndLine("一a三四", 6), "一\na\n三");
  EXPECT_EQ(Utils::SubHanZiAndLine("一", 1), "");
}

TEST(Utils, ReadsTheLeadingNumberOfAnyText) {
  // The two readers differ on "1e99": the integer stops at the e and gives 1, while the float
  // would overflow and gives 0. Whole numbers beyond the int range are clamped to its ends.
  const std::tuple<std::string, int, float> cases[] = {
      {"", 0, 0},
      {" +12.5元", 12, 12.5},
      {"-3", -3, -3},
      {"+-3", 0, 0},
      {"nan", 0, 0},
      {"inf", 0, 0},
      {"1e99", 1, 0},
      {"99999999999", INT_MAX, 99999999999.f},
      {"-99999999999", INT_MIN, -99999999999.f},
  };
  for (const auto& [text, integer, number] : cases) {
    EXPECT_EQ(Utils::toInt(text), integer) << text;
    EXPECT_EQ(Utils::toFloat(text), number) << text;
  }
}

TEST(Utils, WritesPricesWithTwoDecimals) {
  EXPECT_EQ(Utils::formatPrice(12.8f), "12.80");
  EXPECT_EQ(Utils::formatPrice(0.999), "1.00");
  // Written out in full this is a sign, 309 digits, a point and six decimals, 317 characters in
  // all.
  EXPECT_THAT(Utils::formatDecimal(-1.7e308), testing::MatchesRegex(R"(-1[0-9]{308}\.0{6})"));
}

TEST(Utils, WritesLocalTimes) {
  // In this notation the sign is reversed: CST-8 lies eight hours east of UTC, so 01:07 UTC is
  // written as 09:07.
  setenv("TZ", "CST-8", 1);
  tzset();
  EXPECT_EQ(Utils::formatTime(1457140020), "2016-03-05");
  EXPECT_EQ(Utils::formatTimeToMin(1457140020), "2016-03-05 09:07");
  // The year of LONG_MAX does not fit into a tm, and the result is the text for time 0.
  EXPECT_EQ(Utils::formatTimeToMin(LONG_MAX), "1970-01-01 08:00");
}

TEST(Utils, EncodesAndDecodesUrlValues) {
  // A space becomes a plus, so a real plus has to be escaped.
  EXPECT_EQ(Utils::UrlEncode("aZ9-._~ +/菜"), "aZ9-._~+%2B%2F%E8%8F%9C");
  EXPECT_EQ(Utils::UrlDecode("a+%2b%E8%8F%9C"), "a +菜");
  EXPECT_EQ(Utils::UrlDecode("100%2"), "100%2");
}

TEST(Utils, KnowsPhoneNumbersByLengthAndFirstDigit) {
  EXPECT_TRUE(Utils::isPhone("13800000000"));
  for (const char* text : {"", "1380000000", "138000000000", "23800000000"})
    EXPECT_FALSE(Utils::isPhone(text));
}

TEST(Utils, SplitsAtCommas) {
  // A comma at the end adds no empty element, but one at the start does.
  EXPECT_THAT(Utils::StringToArrayString("a,,b,"), ElementsAre("a", "", "b"));
  EXPECT_THAT(Utils::StringToArrayString(",c"), ElementsAre("", "c"));
  EXPECT_THAT(Utils::StringToArrayString(""), ElementsAre());
}

TEST(Utils, FindsPinyinInitials) {
  // Zero stands for no initial, as for an empty text or a lone first byte.
  const std::pair<std::string, char> cases[] = {{"", 0},           {"Q", 'Q'},      {"\xB0\xA1", 'a'},
                                                {"\xD7\xF9", 'z'}, {"\xCB\xF5", 0}, {"\xB0", 0}};
  for (const auto& [text, initial] : cases) EXPECT_EQ(Utils::getFirstNameChar(text), initial);
}

class HalfSizeScreen : public SceneTest {
 protected:
  HalfSizeScreen() : SceneTest({360, 640}) {}
};

TEST_F(HalfSizeScreen, PixelsFromTheTopBecomeUnitsFromTheBottom) {
  // 640 pixels are 1280 units here, two to a pixel: 1280 - 2 * 100 = 1080.
  EXPECT_FLOAT_EQ(Utils::getPosInScene(100), 1080);
  EXPECT_FLOAT_EQ(Utils::getPosInScreen(1080), 100);
}

}  // namespace

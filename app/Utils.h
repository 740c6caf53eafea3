// Small stateless helpers for labels, texts, numbers and times.
#pragma once

#include <rapidjson/fwd.h>

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Label;
}

class Utils {
 public:
  // The pages' standard label; colour and place are up to the caller.
  static engine::Label* createTTF(const std::string& text, float size);

  // Both cut a text to `limit` units of width, of which a Latin character takes one and a Chinese character
  // two. The first marks a cut with "…"; the second puts each character on a line of its own.
  static std::string SubHanZi(const std::string& text, int limit);
  static std::string SubHanZiAndLine(const std::string& text, int limit);
  // The UTF-8 characters of a text, as views into it.
  static std::vector<std::string_view> characters(std::string_view text);
  static bool isHanZi(const std::string& /*text*/) { return false; }
  // The pinyin initial of the first character of a GB2312 text; 0 when it has none.
  static char getFirstNameChar(const std::string& text);
  static bool isInThisCode(unsigned low, unsigned high, unsigned code) { return low <= code && code <= high; }
  static bool isPhone(const std::string& text);
  // Splits at commas.
  static std::vector<std::string> StringToArrayString(const std::string& text);
  // Compact JSON; empty for null.
  static std::string getJsonString(const rapidjson::Value& value);

  // The number that a text starts with, or 0. An integer stops at its type's limits; a float is finite.
  static int toInt(std::string_view text);
  static long toLong(std::string_view text);
  static float toFloat(std::string_view text);
  // Sums that stop at their type's limits: a + b, and sum + count × price.
  static int addCounts(long long a, long long b);
  static float addAmount(float sum, int count, float price);
  // As "%.2f" and "%f" write them, but with a point in every locale.
  static std::string formatPrice(double amount);
  static std::string formatDecimal(double number);

  // Local time: "2016-03-05", and "2016-03-05 09:07".
  static std::string formatTime(long seconds);
  static std::string formatTime();
  static std::string formatTimeToMin(long seconds);
  static std::string getFormatTime(int /*seconds*/) { return ""; }

  static std::string UrlEncode(const std::string& text);
  static std::string UrlDecode(const std::string& text);
  static char ToHex(unsigned char value);
  static char FromHex(unsigned char digit);

  // Between the host's pixels from the top and the scene's units from the bottom.
  static float getPosInScene(float screenY);
  static float getPosInScreen(float sceneY);
};

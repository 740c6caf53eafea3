#include "app/Utils.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <ctime>
#include <limits>

#include "bridge/SystemJNI.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"

namespace {

struct InitialRange {
  char letter;
  unsigned first;
  unsigned last;
};

// The common characters of GB2312 are sorted by their pinyin.
constexpr InitialRange kInitials[] = {
    {'a', 0xB0A1, 0xB0C4}, {'b', 0xB0C5, 0xB2C0}, {'c', 0xB2C1, 0xB4ED}, {'d', 0xB4EE, 0xB6E9},
    {'e', 0xB6EA, 0xB7A1}, {'f', 0xB7A2, 0xB8C0}, {'g', 0xB8C1, 0xB9FD}, {'h', 0xB9FE, 0xBBF6},
    {'j', 0xBBF7, 0xBFA5}, {'k', 0xBFA6, 0xC0AB}, {'l', 0xC0AC, 0xC2E7}, {'m', 0xC2E8, 0xC4C2},
    {'n', 0xC4C3, 0xC5B5}, {'o', 0xC5B6, 0xC5BD}, {'p', 0xC5BE, 0xC6D9}, {'q', 0xC6DA, 0xC8BA},
    {'r', 0xC8BB, 0xC8F5}, {'s', 0xC8F6, 0xCBF0}, {'t', 0xCBFA, 0xCDD9}, {'w', 0xCDDA, 0xCEF3},
    {'x', 0xCEF4, 0xD188}, {'y', 0xD1B9, 0xD4D0}, {'z', 0xD4D1, 0xD7F9}};

bool isBetween(unsigned char c, unsigned char first, unsigned char last) { return first <= c && c <= last; }

// The UTF-8 character that a text starts with, as far as its bytes are there.
std::string_view firstCharacter(std::string_view text) {
  const unsigned char lead = text.front();
  const std::size_t announced = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  std::size_t length = 1;
  while (length < std::min(announced, text.size()) && isBetween(text[length], 0x80, 0xBF)) ++length;
  return text.substr(0, length);
}

// Characters of three or four bytes, such as Chinese ones and emoji, are twice as wide as the others.
int widthOf(std::string_view character) { return isBetween(character.front(), 0xE0, 0xFF) ? 2 : 1; }

// The characters that fit into `limit` units, with the separator between them.
std::string fittingPart(std::string_view text, int limit, std::string_view separator) {
  std::string part;
  while (!text.empty()) {
    const std::string_view character = firstCharacter(text);
    if (widthOf(character) > limit) break;
    if (!part.empty()) part += separator;
    part += character;
    limit -= widthOf(character);
    text.remove_prefix(character.size());
  }
  return part;
}

// Skips what the C library allows in front of a number and from_chars does not.
std::string_view startOfNumber(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  return text;
}

template <class Integer>
Integer leadingInteger(std::string_view text) {
  using Limits = std::numeric_limits<Integer>;
  text = startOfNumber(text);
  Integer number = 0;
  if (std::from_chars(text.begin(), text.end(), number).ec != std::errc::result_out_of_range) return number;
  return text.starts_with('-') ? Limits::min() : Limits::max();
}

std::string withDecimals(double number, int decimals) {
  std::array<char, std::numeric_limits<double>::max_exponent10 + 16> text;
  return {text.data(),
          std::to_chars(text.begin(), text.end(), number, std::chars_format::fixed, decimals).ptr};
}

std::string localTime(std::time_t seconds, const char* format) {
  // Dates that no calendar reaches show as the epoch does.
  constexpr std::time_t kFarthest = 1'000'000'000'000;
  if (seconds < -kFarthest || seconds > kFarthest) seconds = 0;
  std::tm local{};
  localtime_r(&seconds, &local);
  std::array<char, 32> text;
  return {text.data(), std::strftime(text.data(), text.size(), format, &local)};
}

bool isUnreserved(char c) {
  return isBetween(c, '0', '9') || isBetween(c, 'A', 'Z') || isBetween(c, 'a', 'z') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

}  // namespace

engine::Label* Utils::createTTF(const std::string& text, float size) {
  return engine::Label::create(text, {.size = size});
}

std::vector<std::string_view> Utils::characters(std::string_view text) {
  std::vector<std::string_view> found;
  while (!text.empty()) text.remove_prefix(found.emplace_back(firstCharacter(text)).size());
  return found;
}

std::string Utils::SubHanZi(const std::string& text, int limit) {
  const std::string part = fittingPart(text, limit, "");
  return part.size() < text.size() ? part + "…" : part;
}

std::string Utils::SubHanZiAndLine(const std::string& text, int limit) {
  return fittingPart(text, limit, "\n");
}

char Utils::getFirstNameChar(const std::string& text) {
  const unsigned char lead = text[0];
  if (lead <= 0xA0) return text[0];
  const unsigned code = lead * 256u + static_cast<unsigned char>(text[1]);
  for (const auto& [letter, first, last] : kInitials) {
    if (isInThisCode(first, last, code)) return letter;
  }
  return 0;
}

bool Utils::isPhone(const std::string& text) { return text.size() == 11 && text.front() == '1'; }

std::vector<std::string> Utils::StringToArrayString(const std::string& text) {
  std::vector<std::string> pieces;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find(',', start), text.size());
    pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

std::string Utils::getJsonString(const rapidjson::Value& value) {
  rapidjson::StringBuffer buffer;
  rapidjson::Writer writer(buffer);
  if (value.IsNull() || !value.Accept(writer)) return "";
  return {buffer.GetString(), buffer.GetSize()};
}

int Utils::toInt(std::string_view text) { return leadingInteger<int>(text); }

long Utils::toLong(std::string_view text) { return leadingInteger<long>(text); }

float Utils::toFloat(std::string_view text) {
  text = startOfNumber(text);
  float number = 0;
  std::from_chars(text.begin(), text.end(), number);
  return std::isfinite(number) ? number : 0;
}

int Utils::addCounts(long long a, long long b) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<long long>(a + b, Limits::min(), Limits::max()));
}

float Utils::addAmount(float sum, int count, float price) {
  using Limits = std::numeric_limits<float>;
  return std::clamp(sum + static_cast<float>(count) * price, Limits::lowest(), Limits::max());
}

std::string Utils::formatPrice(double amount) { return withDecimals(amount, 2); }

std::string Utils::formatDecimal(double number) { return withDecimals(number, 6); }

std::string Utils::formatTime(long seconds) { return localTime(seconds, "%Y-%m-%d"); }

std::string Utils::formatTime() { return formatTime(std::time(nullptr)); }

std::string Utils::formatTimeToMin(long seconds) { return localTime(seconds, "%Y-%m-%d %H:%M"); }

std::string Utils::UrlEncode(const std::string& text) {
  std::string encoded;
  for (const char c : text) {
    const unsigned char byte = c;
    if (isUnreserved(c)) {
      encoded += c;
    } else if (c == ' ') {
      encoded += '+';
    } else {
      encoded += {'%', ToHex(byte / 16), ToHex(byte % 16)};
    }
  }
  return encoded;
}

std::string Utils::UrlDecode(const std::string& text) {
  std::string decoded;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '%' && at + 2 < text.size()) {
      decoded += static_cast<char>(FromHex(text[at + 1]) * 16 + FromHex(text[at + 2]));
      at += 2;
    } else {
      decoded += text[at] == '+' ? ' ' : text[at];
    }
  }
  return decoded;
}

char Utils::ToHex(unsigned char value) {
  return static_cast<char>(value < 10 ? '0' + value : 'A' + value - 10);
}

char Utils::FromHex(unsigned char digit) {
  if (isBetween(digit, 'A', 'Z')) return static_cast<char>(digit - 'A' + 10);
  if (isBetween(digit, 'a', 'z')) return static_cast<char>(digit - 'a' + 10);
  return static_cast<char>(isBetween(digit, '0', '9') ? digit - '0' : 0);
}

float Utils::getPosInScene(float screenY) {
  const float screenHeight = SystemJNI::getInstance()->getScreenHeight();
  // A host that does not tell its height answers 0.
  if (screenHeight <= 0) return 0;
  return (screenHeight - screenY) * (engine::sceneSize().height / screenHeight);
}

float Utils::getPosInScreen(float sceneY) {
  const float sceneHeight = engine::sceneSize().height;
  return SystemJNI::getInstance()->getScreenHeight() / sceneHeight * (sceneHeight - sceneY);
}

#include "tools/driver/monkey/Typing.h"

#include <array>

#include "tools/demo-shop/DemoShop.h"

namespace driver {
namespace {

constexpr std::array kWords{"草莓", "果", "牛奶", "王小明", "幸福路 8 号"};
constexpr std::array kOddTexts{
    "7",   "0.5.",  "-1",         "99999999999999999999", " ",    "\n",      "a",
    "菜",  "🍓",     "é",          "a&b=c+d#%zz",          "%s%n", "\"}],\\", "<b>'",
    "$id", "../..", "\u202eשלום", "e\u0301\u200d"};
constexpr int kLongTextPercent = 5;
constexpr int kMostRepeats = 200;

// The demo customer's, or one that may still be free to register.
std::string phoneNumber(Dice& dice) {
  return dice.percent(50) ? demo::kCustomerPhone : "139000000" + std::to_string(10 + dice.below(90));
}

}  // namespace

std::string validText(const std::string& placeholder, const std::string& smsCode, Dice& dice) {
  const auto asksFor = [&](const char* word) { return placeholder.find(word) != std::string::npos; };
  // Always the same password, so that changing it never locks the monkey out.
  if (asksFor("密码")) return demo::kCustomerPassword;
  if (asksFor("用户名")) return demo::kCustomerPhone;
  if (asksFor("验证码")) return smsCode;
  if (asksFor("手机") || asksFor("电话")) return phoneNumber(dice);
  return dice.oneOf(kWords);
}

std::string oddText(Dice& dice) {
  const std::string piece = dice.oneOf(kOddTexts);
  std::string text = piece;
  for (int more = dice.percent(kLongTextPercent) ? dice.below(kMostRepeats) : 0; more > 0; --more)
    text += piece;
  return text;
}

}  // namespace driver

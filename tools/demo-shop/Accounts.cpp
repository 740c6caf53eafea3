#include "tools/demo-shop/Accounts.h"

#include <array>

namespace demo {
namespace {

constexpr std::array kProfileFields{"sex", "qq", "email", "truename", "tel", "address"};
constexpr size_t kPhoneLength = 11;
// No payment service is connected, so without a balance a new customer could never pay.
constexpr Cents kWelcomeBalance = 50'00;

std::string phoneNumber(const Request& request, std::string_view field) {
  std::string phone = required(request, field);
  const bool allDigits = phone.find_first_not_of("0123456789") == std::string::npos;
  if (!allDigits || phone.size() != kPhoneLength || phone[0] != '1') throw Refusal{"请输入正确的手机号码"};
  return phone;
}

std::string newPassword(const Request& request, std::string_view field, std::string_view repeatField) {
  std::string password = filledIn(request, field, "密码不能为空");
  if (password != required(request, repeatField)) throw Refusal{"两次输入的密码不一致"};
  return password;
}

// Empty for a text that is not base64.
std::string decodeBase64(std::string_view text) {
  constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string bytes;
  unsigned bits = 0;
  int bitCount = 0;
  for (const char digit : text) {
    if (digit == '=' || digit == '\r' || digit == '\n') continue;
    const size_t value = kDigits.find(digit);
    if (value == std::string_view::npos) return {};
    bits = bits << 6 | static_cast<unsigned>(value);
    bitCount += 6;
    if (bitCount < 8) continue;
    bitCount -= 8;
    bytes += static_cast<char>(bits >> bitCount);
  }
  return bytes;
}

}  // namespace

Accounts::Accounts(Customer firstCustomer, Files& uploads, std::string origin)
    : customers{std::move(firstCustomer)}, uploads{uploads}, origin{std::move(origin)} {}

Data Accounts::sendSmsCode(const Request& request) {
  const std::string phone = phoneNumber(request, "tel");
  smsCodes[phone] = std::to_string(nextSmsCode++);
  return {{"message", "您的验证码是 " + smsCodes[phone]}};
}

Data Accounts::signUp(const Request& request) {
  const std::string password = newPassword(request, "password", "repassword");
  if (const std::string platform = request.field("thirdlogin"); !platform.empty()) {
    // The app registers a social account before each of its logins.
    const std::string prefix = platform == "qq" || platform == "wx" ? platform : "";
    const std::string username = prefix + filledIn(request, "username", "授权失败，请重试");
    if (!named(username)) add(username, password);
  } else {
    const std::string phone = phoneNumber(request, "username");
    if (named(phone)) throw Refusal{"该手机号已注册"};
    useUpSmsCode(phone, required(request, "autocode"));
    add(phone, password).profile["tel"] = phone;
  }
  return {{"message", "注册成功"}};
}

Data Accounts::logIn(const Request& request) {
  const std::string password = required(request, "password");
  const Customer* customer = named(required(request, "username"));
  if (!customer || customer->password != password) throw Refusal{"用户名或密码错误"};
  Data data = profileOf(*customer);
  data.insert(data.end(), {{"message", "登录成功"},
                           {"uid", customer->uid},
                           {"wecha_id", customer->wechaId},
                           {"com", "1"},
                           {"money", priceText(customer->balance)}});
  return data;
}

Data Accounts::recoverPassword(const Request& request) {
  Customer& customer =
      existing(customers, &Customer::username, required(request, "tel"), {"该手机号尚未注册"});
  const std::string password = filledIn(request, "password", "密码不能为空");
  useUpSmsCode(customer.username, required(request, "autcode"));
  customer.password = password;
  return {{"message", "密码已重置，请重新登录"}};
}

Data Accounts::changePassword(const Request& request) {
  Customer& customer = sender(request);
  if (required(request, "password") != customer.password) throw Refusal{"原密码错误"};
  customer.password = newPassword(request, "newpassword", "renewpassword");
  return {{"message", "修改成功"}};
}

Data Accounts::changeProfile(const Request& request) {
  Customer& customer = sender(request);
  if (request.has("imageway")) storeHeadPicture(customer, request.field("imageway"));
  // A change of one field sends all the others empty, so empty means unchanged.
  for (const char* name : kProfileFields) {
    if (std::string value = request.field(name); !value.empty()) customer.profile[name] = std::move(value);
  }
  return {{"message", "保存成功"}, {"userinfo", Json::object(profileOf(customer))}};
}

const Customer* Accounts::find(std::string_view uid) const { return findBy(customers, &Customer::uid, uid); }

Customer& Accounts::sender(const Request& request, std::string_view field, std::string Customer::*key) {
  return existing(customers, key, required(request, field), {"请先登录", Refusal::Cause::UnknownCustomer});
}

Customer* Accounts::named(std::string_view username) {
  return findBy(customers, &Customer::username, username);
}

Customer& Accounts::add(std::string username, std::string password) {
  const std::string uid = std::to_string(nextUid++);
  return customers.emplace_back(Customer{.uid = uid,
                                         .wechaId = "wc" + uid,
                                         .username = std::move(username),
                                         .password = std::move(password),
                                         .balance = kWelcomeBalance});
}

void Accounts::useUpSmsCode(const std::string& phone, const std::string& code) {
  const auto sent = smsCodes.find(phone);
  if (sent == smsCodes.end() || sent->second != code) throw Refusal{"验证码错误"};
  smsCodes.erase(sent);
}

void Accounts::storeHeadPicture(Customer& customer, std::string_view base64) {
  std::string bytes = decodeBase64(base64);
  if (bytes.empty()) throw Refusal{"头像上传失败"};
  // The app caches pictures by URL, so each upload needs a new one.
  customer.headPicture = "/uploads/head-" + std::to_string(nextUpload++) + ".png";
  uploads.add(customer.headPicture, std::move(bytes));
}

Data Accounts::profileOf(const Customer& customer) const {
  Data data{{"username", customer.username},
            {"headpic", customer.headPicture.empty() ? "" : origin + customer.headPicture}};
  for (const char* name : kProfileFields) {
    data.emplace_back(name, customer.profile.contains(name) ? customer.profile.at(name) : "");
  }
  return data;
}

}  // namespace demo

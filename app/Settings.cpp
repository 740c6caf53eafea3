#include "app/Settings.h"

namespace settings {
namespace {

std::string& currentShop() {
  static std::string url = serverBaseUrl;
  return url;
}

std::string shopOrigin() {
  const std::string& url = shopUrl();
  const std::size_t scheme = url.find("://");
  return url.substr(0, url.find_first_of("/?", scheme == std::string::npos ? 0 : scheme + 3));
}

}  // namespace

const std::string& shopUrl() { return currentShop(); }

void useShop(const std::string& baseUrl) { currentShop() = baseUrl; }

std::string aboutPageUrl() { return shopOrigin() + "/index.php?g=Hwap&m=Index&a=about"; }

std::string payNotifyUrl() { return shopOrigin() + "/App/Product/notify"; }

std::string articleServer() { return *articleServerUrl ? articleServerUrl : shopOrigin(); }

}  // namespace settings

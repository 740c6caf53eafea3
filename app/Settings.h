// The build's settings, and the addresses that follow from the shop server in use.
#pragma once

#include <string>

#include "BuildSettings.h"

namespace settings {

// `serverBaseUrl`, unless the host has named another shop before launch.
const std::string& shopUrl();
void useShop(const std::string& baseUrl);

std::string aboutPageUrl();
std::string payNotifyUrl();
// Scheme and host of the article server.
std::string articleServer();

}  // namespace settings

// The way into the module that holds everything that needs Qt WebEngine.
#pragma once

#include "platform/engine/Web.h"

namespace desktop {

inline constexpr auto kBrowserModule = "pelmora-browser.so";

// Starts Chromium. The caller owns the browser.
extern "C" engine::WebBrowser* pelmoraMakeBrowser();

}  // namespace desktop

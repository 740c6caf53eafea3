// The engine's web browser on Qt WebEngine. It costs nothing until a page first has a size.
#pragma once

#include <memory>

#include "platform/engine/Web.h"

namespace desktop {

// Call before the QApplication is made.
void prepareBrowser();

// The browser must go after its pages and before the QApplication. Its pages work while Qt's events are
// being processed.
std::unique_ptr<engine::WebBrowser> makeBrowser();

// Whether this process has started Chromium, whose threads then last as long as the process.
bool chromiumHasStarted();

}  // namespace desktop

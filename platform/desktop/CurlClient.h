// The engine's HTTP client on libcurl: http and https only, with every transfer on one worker thread.
#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

#include "platform/engine/Http.h"

namespace desktop {

struct HttpLimits {
  std::chrono::milliseconds connectTime = std::chrono::seconds(10);
  std::chrono::milliseconds silence = std::chrono::seconds(30);
  std::size_t bodyBytes = engine::kLargestBody;
  // Further downloads wait for their turn; replies never wait.
  std::size_t downloadsAtOnce = 6;
  long redirects = 5;
};

// Destroying the client abandons at once whatever is under way.
std::unique_ptr<engine::HttpClient> makeHttpClient(const HttpLimits& limits = {});

// Whether a transfer at `from` may follow a redirect to `location`, which may be relative. A redirect that
// may not be followed ends the transfer as a failure.
bool mayRedirect(const std::string& from, const std::string& location,
                 engine::HttpRequest::Redirects redirects);

}  // namespace desktop

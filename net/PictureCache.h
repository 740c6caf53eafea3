// The downloaded pictures, each in a file of the cache folder named after its URL. A URL is fetched once a
// run while its file lasts, and the folder has a total bound, from which the least recently used go first.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/engine/Http.h"

class PictureCache {
 public:
  static constexpr std::uintmax_t kMostBytes = std::uintmax_t{256} << 20;

  static std::string folder();
  static std::string fileOf(const std::string& url);
  // A picture shown from its file goes last.
  static void markUsed(const std::string& url);

  // Whether a download of the URL is under way, or has failed in this run.
  bool isAwaited(const std::string& url) const;
  // The request that fetches it; nothing when it is under way, failed, or was stored in this run and is
  // still there, for then it cannot be shown.
  std::optional<engine::HttpRequest> fetch(const std::string& url,
                                           std::function<void(const engine::HttpResponse&)> callback);
  // Takes the answer to a fetch. True when the picture came, in its file or else in the body.
  bool take(const engine::HttpResponse& response);
  void forget(const std::string& url) { known_.erase(url); }
  // While the folder is over its bound, the least recently used pictures go, but none that is on its way.
  void trim();

 private:
  enum class State { Awaited, Failed, Stored };

  std::map<std::string, State> known_;
  // At least what the folder holds: what it held when last looked at, and what was stored since.
  std::optional<std::uintmax_t> bytes_;
};

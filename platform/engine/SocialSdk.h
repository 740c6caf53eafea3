// What the app needs of a social SDK: configuration, authorisation and the share menu. Results arrive on
// the engine's thread.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/engine/Geometry.h"

namespace engine {

class SocialSdk {
 public:
  // The SDK's number for a social platform.
  using Platform = int;
  enum class State { Success = 1, Failure = 2, Cancelled = 3 };

  // Both keep their entries in order. The monostate is a value of any other kind.
  using Configuration = std::vector<std::pair<std::string, std::string>>;
  using Dictionary =
      std::vector<std::pair<std::string, std::variant<std::monostate, std::string, int, double>>>;

  using AuthCallback = std::function<void(State, Platform, const Dictionary& error)>;
  using ShareCallback =
      std::function<void(State, Platform, const Dictionary& details, const Dictionary& error)>;

  virtual ~SocialSdk() = default;

  // What the flag means is the SDK's own business.
  virtual void open(const std::string& appKey, bool flag) = 0;
  virtual void setPlatformConfig(Platform platform, const Configuration& configuration) = 0;
  virtual void authorize(Platform platform, AuthCallback callback) = 0;
  // An empty list offers every platform. The content is a JSON object of texts.
  virtual void showShareMenu(const std::vector<Platform>& platforms, const std::string& content, Vec2 point,
                             int arrowDirection, ShareCallback callback) = 0;
};

}  // namespace engine

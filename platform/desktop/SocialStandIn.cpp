/*
 * Records what the app asks of the social SDK and reports it, with the app key and configuration
 * values masked. A login or share leaves one callback waiting until a result is delivered; a newer
 * request replaces an older one, whose callback is then dropped unrun. Both kinds are wrapped to
 * take a state alone, with the other results left empty.
 */
#include "platform/desktop/SocialStandIn.h"

#include <utility>

namespace desktop {

SocialStandIn::SocialStandIn(std::function<void(const HostCall&)> report,
                             std::function<void(const std::string&)> share)
    : report_(std::move(report)), share_(std::move(share)) {}

void SocialStandIn::open(const std::string& appKey, bool flag) {
  appKey_ = appKey;
  report_({"open", {"***", argumentText(flag)}});
}

void SocialStandIn::setPlatformConfig(Platform platform, const Configuration& configuration) {
  configurations_[platform] = configuration;
  // Which values are secret differs between the platforms, so none is shown.
  HostCall call{"setPlatformConfig", {argumentText(platform)}};
  for (const auto& [key, value] : configuration) call.arguments.push_back(key + "=***");
  report_(call);
}

void SocialStandIn::authorize(Platform platform, AuthCallback callback) {
  waiting_ = [platform, callback = std::move(callback)](State state) { callback(state, platform, {}); };
  report_({"authorize", {argumentText(platform)}});
}

void SocialStandIn::showShareMenu(const std::vector<Platform>& platforms, const std::string& content,
                                  engine::Vec2 point, int arrowDirection, ShareCallback callback) {
  // Set before the share and the report go out, so that either listener may deliver a result right
  // away.
  waiting_ = [callback = std::move(callback)](State state) { callback(state, Platform{}, {}, {}); };
  share_(content);

  std::string offered;
  for (const Platform platform : platforms) offered += (offered.empty() ? "" : ",") + argumentText(platform);
  report_({"showShareMenu",
           {offered.empty() ? "all" : offered, content, argumentText(point.x), argumentText(point.y),
            argumentText(arrowDirection)}});
}

bool SocialStandIn::deliver(State state) {
  // Emptied before the call, so that a request made by the callback itself stays waiting.
  const auto waiting = std::exchange(waiting_, nullptr);
  if (waiting) waiting(state);
  return waiting != nullptr;
}

}  // namespace desktop

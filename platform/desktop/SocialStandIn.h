// Takes the social SDK's place on the desktop. It reaches no social platform, so it gives no result of
// its own accord.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/desktop/HostCall.h"
#include "platform/engine/SocialSdk.h"

namespace desktop {

class SocialStandIn : public engine::SocialSdk {
 public:
  // `report` hears every call, without keys or secrets; `share` gets each share's content.
  SocialStandIn(std::function<void(const HostCall&)> report, std::function<void(const std::string&)> share);

  void open(const std::string& appKey, bool flag) override;
  void setPlatformConfig(Platform platform, const Configuration& configuration) override;
  void authorize(Platform platform, AuthCallback callback) override;
  void showShareMenu(const std::vector<Platform>& platforms, const std::string& content, engine::Vec2 point,
                     int arrowDirection, ShareCallback callback) override;

  const std::string& appKey() const { return appKey_; }
  const std::map<Platform, Configuration>& configurations() const { return configurations_; }
  // Ends the latest authorisation or share with that result. False when none is waiting.
  bool deliver(State state);

 private:
  std::function<void(const HostCall&)> report_;
  std::function<void(const std::string&)> share_;
  std::string appKey_;
  std::map<Platform, Configuration> configurations_;
  std::function<void(State)> waiting_;
};

}  // namespace desktop

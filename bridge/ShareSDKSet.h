// The app's wrapper around the social SDK: it starts the social logins, and shares the screen that the
// customer is looking at.
#pragma once

#include <functional>
#include <string>

#include "bridge/LoginType.h"
#include "platform/engine/Director.h"
#include "platform/engine/SocialSdk.h"

class ShareSDKSet {
 public:
  using State = engine::SocialSdk::State;
  using Platform = engine::SocialSdk::Platform;
  using Dictionary = engine::SocialSdk::Dictionary;
  using CaptureCallback = std::function<void(bool saved, const std::string& fileName)>;

  // The first call opens and configures the SDK.
  static ShareSDKSet* getInstance();

  void login(LoginType type);
  void logout(LoginType type);
  bool isWXAppInstalled() const { return true; }
  bool isQQInstalled() const { return true; }
  void wxloginCallback(const std::string& text);

  // The share menu opens once the next frame has been drawn.
  void shareActivity(const std::string& text);
  // Saves the next frame under that name in the writable directory.
  void captureScreen(CaptureCallback callback, const std::string& fileName);

  // The SDK's results.
  static void authResultHandler(State state, Platform platform, const Dictionary& error);
  static void userInfoResultHandler(State state, Platform platform, const Dictionary& userInfo,
                                    const Dictionary& error);
  static void shareResultHandler(State state, Platform platform, const Dictionary& details,
                                 const Dictionary& error);

 private:
  ShareSDKSet() = default;

  void initShareSDK();
  // Takes copies, because a callback that captures again replaces the command's own.
  void onCaptureScreen(CaptureCallback callback, std::string fileName);
  void captureScreenCallBack(bool saved, const std::string& fileName);
  std::string shareContent(const std::string& imagePath) const;

  static inline ShareSDKSet* m_sMain = nullptr;

  std::string appName;
  std::string shareText;
  engine::DrawCommand captureCommand;
};

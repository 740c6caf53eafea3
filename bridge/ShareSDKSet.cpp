/*
 * Connects the app to the social SDK for logging in and sharing. getInstance() opens the SDK and
 * configures its platforms on first use. A login goes either to the SDK, whose result appears as a
 * toast, or to SystemJNI. A share runs in steps: shareActivity() queues a capture,
 * onCaptureScreen() saves the frame, and captureScreenCallBack() opens the menu with the JSON from
 * shareContent().
 */
#include "bridge/ShareSDKSet.h"

#include <algorithm>
#include <limits>
#include <new>
#include <utility>

#include "app/Events.h"
#include "app/Iconv.h"
#include "app/Settings.h"
#include "bridge/SystemJNI.h"
#include "net/XWriteJson.h"
#include "platform/engine/Graphics.h"
#include "platform/engine/Log.h"
#include "widgets/XToast.h"

namespace {

// The SDK's platform types. WeChat and QQ each have two.
enum : ShareSDKSet::Platform {
  kSina = 1,
  kWeibo = 2,
  kFirstQQ = 6,
  kFirstWeChat = 22,
  kSecondWeChat = 23,
  kSecondQQ = 24,
};

constexpr auto kCaptureFile = "uplode.jpg";
constexpr auto kShareType = "2";
constexpr engine::Vec2 kMenuPoint{100, 100};
constexpr int kMenuArrowDirection = 4;

engine::SocialSdk& sdk() { return *engine::director().backend().social; }

// The keys are taken by value, so that the redirect address, which every platform gets, can be
// added to them.
void configure(ShareSDKSet::Platform platform, engine::SocialSdk::Configuration keys) {
  keys.emplace_back("redirect_uri", settings::socialRedirectUri);
  sdk().setPlatformConfig(platform, keys);
}

engine::SocialSdk::Configuration keyAndSecret(const char* key, const char* secret) {
  return {{"app_key", key}, {"app_secret", secret}};
}

void authorize(ShareSDKSet::Platform platform) { sdk().authorize(platform, ShareSDKSet::authResultHandler); }

void logUserInfo(const ShareSDKSet::Dictionary& userInfo) {
  const auto log = [](const std::string& line) { engine::logDebug("ShareSDKSet", line); };
  // A value that is neither text, int nor double leaves only its key in the log.
  for (const auto& [key, value] : userInfo) {
    log("key = " + key);
    if (const auto* text = std::get_if<std::string>(&value)) log("value = " + *text);
    if (const auto* integer = std::get_if<int>(&value)) log("value = " + std::to_string(*integer));
    if (const auto* real = std::get_if<double>(&value)) log("value = " + std::to_string(*real));
  }
}

// Works in place from the outer rows inwards. With a height of 5 it swaps rows 0 and 4, then 1 and
// 3, and leaves row 2.
void reverseRows(engine::Image& image) {
  const std::size_t rowBytes = std::size_t{4} * image.width;
  const auto row = [&](int index) { return image.rgba.data() + index * rowBytes; };
  for (int top = 0, bottom = image.height - 1; top < bottom; ++top, --bottom)
    std::swap_ranges(row(top), row(top + 1), row(bottom));
}

bool saveFrame(const std::string& path) {
  const engine::Backend& backend = engine::director().backend();
  try {
    engine::Image frame = backend.canvas->readPixels();
    reverseRows(frame);
    return backend.pictures->save(frame, path);
  } catch (const std::bad_alloc&) {
    return false;
  }
}

}  // namespace

ShareSDKSet* ShareSDKSet::getInstance() {
  if (!m_sMain) {
    m_sMain = new ShareSDKSet;
    m_sMain->initShareSDK();
  }
  return m_sMain;
}

void ShareSDKSet::initShareSDK() {
  appName = Iconv::gbk2utf8("Pelmora");
  sdk().open(settings::socialAppKey, false);
  configure(kSina, keyAndSecret(settings::sinaAppKey, settings::sinaAppSecret));
  configure(kWeibo, keyAndSecret(settings::weiboAppKey, settings::weiboAppSecret));
  // Both WeChat types take the same keys, while the second QQ type takes only the id.
  for (const Platform weChat : {kFirstWeChat, kSecondWeChat})
    configure(weChat, keyAndSecret(settings::wechatAppId, settings::wechatAppSecret));
  configure(kFirstQQ, {{"app_key", settings::qqAppKey}, {"app_id", settings::qqAppId}});
  configure(kSecondQQ, {{"app_id", settings::qqAppId}});
}

// Sina and Weibo are authorised by the SDK and answer through authResultHandler(). QQ and WeiXin
// go through SystemJNI instead.
void ShareSDKSet::login(LoginType type) {
  switch (type) {
    case LoginType::Sina:
      return authorize(kSina);
    case LoginType::QQ:
      return SystemJNI::getInstance()->QQLogin();
    case LoginType::WeiXin:
      return SystemJNI::getInstance()->WXLogin();
    case LoginType::Weibo:
      return authorize(kWeibo);
    case LoginType::PasswordLogin:
      return;
  }
}

// The SDK has no operation for logging out, so this asks for a fresh authorisation.
void ShareSDKSet::logout(LoginType type) {
  if (type == LoginType::WeiXin) return authorize(kFirstQQ);
  // For PasswordLogin this does nothing, as login() has no case to run for it.
  login(type);
}

// Posts the same event as the host's native WeChat callback, so listeners need not tell the two
// apart.
void ShareSDKSet::wxloginCallback(const std::string& text) {
  engine::post(events::kWeChatLogin, text.c_str());
}

// Shows nothing for a state other than success or failure, such as a cancelled authorisation.
void ShareSDKSet::authResultHandler(State state, Platform, const Dictionary&) {
  if (state == State::Success) XToast::show("授权成功");
  if (state == State::Failure) XToast::show("授权失败");
}

void ShareSDKSet::userInfoResultHandler(State state, Platform platform, const Dictionary& userInfo,
                                        const Dictionary& error) {
  const bool succeeded = state == State::Success;
  // Every state but success becomes a failure here, so a cancelled request also shows a toast,
  // which authResultHandler() alone would not do.
  authResultHandler(succeeded ? State::Success : State::Failure, platform, error);
  if (succeeded) logUserInfo(userInfo);
}

void ShareSDKSet::shareResultHandler(State state, Platform, const Dictionary&, const Dictionary&) {
  switch (state) {
    case State::Success:
      return XToast::show("分享成功");
    case State::Failure:
      return XToast::show("分享失败");
    case State::Cancelled:
      return XToast::show("取消");
  }
}

void ShareSDKSet::shareActivity(const std::string& text) {
  // Kept in a member because shareContent() reads it only after the capture. A second share before
  // then replaces the text.
  shareText = text;
  captureScreen(std::bind_front(&ShareSDKSet::captureScreenCallBack, this), kCaptureFile);
}

void ShareSDKSet::captureScreen(CaptureCallback callback, const std::string& fileName) {
  // No finite z is higher, so nothing else in the queue can claim a later place by its z.
  captureCommand.z = std::numeric_limits<float>::max();
  // The function runs after this call has returned, so it owns its callback and file name. There
  // is one command for all captures, and each call overwrites its function.
  captureCommand.function = [this, callback = std::move(callback), fileName] {
    onCaptureScreen(callback, fileName);
  };
  engine::director().queueCommand(captureCommand);
}

void ShareSDKSet::onCaptureScreen(CaptureCallback callback, std::string fileName) {
  // The callback gets the bare file name, not the path, and must add the writable folder itself,
  // as captureScreenCallBack() does.
  callback(saveFrame(engine::files().writablePath() + fileName), fileName);
}

// A share without its picture still carries the link, so the menu opens either way.
void ShareSDKSet::captureScreenCallBack(bool /*saved*/, const std::string& fileName) {
  sdk().showShareMenu({}, shareContent(engine::files().writablePath() + fileName), kMenuPoint,
                      kMenuArrowDirection, shareResultHandler);
}

std::string ShareSDKSet::shareContent(const std::string& imagePath) const {
  const std::string link = settings::shareLandingUrl;
  // The title joins the two texts with nothing between them, so any space must come with
  // shareText.
  const std::pair<const char*, std::string> members[] = {{"text", appName},    {"title", appName + shareText},
                                                         {"titleUrl", link},   {"imagePath", imagePath},
                                                         {"imageUrl", link},   {"url", link},
                                                         {"comment", appName}, {"type", kShareType},
                                                         {"siteUrl", link},    {"site", appName}};
  XWriteJson json;
  for (const auto& [key, value] : members) json.addMemmber(key, value);
  return json.getJsonString();
}

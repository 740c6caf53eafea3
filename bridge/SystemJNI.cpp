/*
 * Carries the app's requests to static methods of the host activity and brings two answers back.
 * Each request goes through callHost, so the activity's class is named in one place. openImages
 * and ZCode first store their callback in a slot; the host's answer then enters through
 * selectImageCallBakc or ZCodeCallBakc, and callOnce empties the slot and runs what was in it.
 */
#include "bridge/SystemJNI.h"

#include <utility>

#include "app/XMain.h"
#include "platform/engine/Director.h"
#include "platform/engine/Jni.h"

namespace {

template <class Result = void, class... Args>
Result callHost(const char* method, const Args&... args) {
  return engine::jni::callStatic<Result>("com/pelmora/AppActivity", method, args...);
}

// The slot is emptied first, so that the callback may make the next request.
void callOnce(SystemJNI::TextCallback& slot, const std::string& text) {
  // With an empty slot nothing runs, so a second answer to one request has no effect.
  if (const auto callback = std::exchange(slot, nullptr)) callback(text);
}

}  // namespace

SystemJNI* SystemJNI::getInstance() {
  if (!m_sSystemJni) m_sSystemJni = new SystemJNI;
  return m_sSystemJni;
}

void SystemJNI::showToast(const std::string& text) { callHost("ShowToast", text); }

void SystemJNI::showImage(int first, int second, const std::string& text) {
  callHost("ShowImage", first, second, text);
}

void SystemJNI::setNavigation(engine::Color color) {
  callHost("setNavigation", int{color.r}, int{color.g}, int{color.b}, int{color.a});
}

float SystemJNI::getScreenHeight() { return static_cast<float>(callHost<int>("getScreenHeight")); }

float SystemJNI::getPosY() {
  const double statusPixels = callHost<int>("getStatusHeight");
  const double screenPixels = getScreenHeight();
  // With a status bar of 60 pixels, a screen of 1920 and a scene 960 high, this gives 60 * 960 /
  // 1920 = 30. A host without getScreenHeight yields 0, and the test avoids dividing by it.
  return screenPixels == 0 ? 0 : static_cast<float>(statusPixels * engine::sceneSize().height / screenPixels);
}

float SystemJNI::getDistance(double latitude, double longitude) {
  const XMain& app = *XMain::getInstance();
  // The customer's position comes first and the given place second; the braces make the first pair
  // double like the second.
  return callHost<float>("getDistance", double{app.latitude}, double{app.longitude}, latitude, longitude);
}

void SystemJNI::CallPhone(const std::string& number) { callHost("Call", number); }
void SystemJNI::selectOutValue(bool value) { callHost("selectOutValue", value); }
void SystemJNI::endCall() { callHost("endCall"); }
void SystemJNI::anserCall() { callHost("anserCall"); }
void SystemJNI::readContans() { callHost("readContans"); }

void SystemJNI::PayOrder(const std::string& subject, const std::string& body, const std::string& amount,
                         const std::string& tradeNumber, const std::string& notifyUrl, int payType) {
  callHost("PayOrder", subject, body, amount, tradeNumber, notifyUrl, payType);
}

void SystemJNI::QQLogin() { callHost("QQLogin"); }
void SystemJNI::WXLogin() { callHost("WXLogin"); }
void SystemJNI::QQLogout() { callHost("QQLogout"); }

void SystemJNI::openImages(const std::string& fileName, TextCallback callback, int width, int height) {
  // Stored before the call, so that an answer given during it finds its callback.
  imageCallback = std::move(callback);
  callHost("openImages", fileName, width, height);
}

void SystemJNI::ZCode(TextCallback callback) {
  scanCallback = std::move(callback);
  callHost("ZCode");
}

void SystemJNI::selectImageCallBakc(const std::string& path) { callOnce(imageCallback, path); }
void SystemJNI::ZCodeCallBakc(const std::string& text) { callOnce(scanCallback, text); }

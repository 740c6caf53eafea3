// Everything that the app asks of its host activity. A method that the host lacks is skipped, and its
// result is 0.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/Geometry.h"

class SystemJNI {
 public:
  using TextCallback = std::function<void(const std::string&)>;

  static SystemJNI* getInstance();

  void showToast(const std::string& text);
  void showImage(int first, int second, const std::string& text);
  void setNavigation(engine::Color color);
  // In pixels.
  float getScreenHeight();
  // The status bar's height in scene units.
  float getPosY();
  // From the customer's own place.
  float getDistance(double latitude, double longitude);

  void CallPhone(const std::string& number);
  void selectOutValue(bool value);
  void endCall();
  void anserCall();
  void readContans();

  // No answer comes back.
  void PayOrder(const std::string& subject, const std::string& body, const std::string& amount,
                const std::string& tradeNumber, const std::string& notifyUrl, int payType);

  // The account identifier comes back as events::kQQLogin or events::kWeChatLogin.
  void QQLogin();
  void WXLogin();
  void QQLogout();

  // Each callback hears one answer at most, and a newer request replaces one that is still waiting.
  void openImages(const std::string& fileName, TextCallback callback, int width, int height);
  void ZCode(TextCallback callback);

  // The host's answers to those two.
  void selectImageCallBakc(const std::string& path);
  void ZCodeCallBakc(const std::string& text);

 private:
  SystemJNI() = default;

  static inline SystemJNI* m_sSystemJni = nullptr;

  TextCallback imageCallback;
  TextCallback scanCallback;
};

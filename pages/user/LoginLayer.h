// The login page: by user name and password, or through QQ or WeChat. It closes itself after a success.
#pragma once

#include <deque>
#include <optional>

#include "app/XBarActivity.h"
#include "bridge/LoginType.h"

class XEditBox;
class XMenuSprite;

namespace ui {
class BottomUpStack;
}

class LoginLayer : public XBarActivity {
 public:
  // A remembered password is filled in and, unless `noAutoLogin`, sent at once. The second flag is unused.
  static LoginLayer* create(bool noAutoLogin, bool unused) {
    return engine::make<LoginLayer>(noAutoLogin, unused);
  }
  bool init(bool waitForTap, bool);

  void menuLoginClickCallback(XMenuNode* button, XTouchType type);
  void menuQQLoginClickCallback(XMenuNode* button, XTouchType type);
  void menuWeiXinLoginClickCallback(XMenuNode* button, XTouchType type);
  void menuSelectClickCallback(XMenuNode* button, XTouchType type);
  void menuNoPwdClickCallback(XMenuNode* button, XTouchType type);
  void menuRegisterClickCallback(XMenuNode* button, XTouchType type);

  void login();
  // Registers a QQ or WeChat account with the shop, and then logs in with it. The answer says its
  // own kind, because the customer may have tried another way in while the host was at work. An answer
  // that comes while a request is under way waits for its end.
  void ThreeLoginBack(const std::string& id, LoginType type);

  void getInfos(const std::string& text, const std::string& tag) override;
  void replaceData(const rapidjson::Value& data, XReadJson* reader, const std::string& tag) override;

 protected:
  void build() override;

 private:
  XLayer* contentLayer();
  void addOtherLogins(XLayer& content, ui::BottomUpStack& stack);
  void addRememberRow(ui::BottomUpStack& stack);
  Sprite* inputPanel();
  void setRememberPassword(bool value);
  void recallStoredLogin();
  void listenForSocialLogins();
  void refreshRecalledPassword();
  void requestLogin(const std::string& name, const std::string& password);
  void storeLogin();
  void takeWaitingAnswer();

  struct SocialAnswer {
    std::string id;
    LoginType type;
  };

  // The host's identifier of the account; once that is registered, its user name at the shop.
  std::string threeLoginAccount;
  bool rememberPassword = false;
  Sprite* rememberMark = nullptr;
  XMenuSprite* rememberBox = nullptr;
  XEditBox* userNameBox = nullptr;
  XEditBox* passwordBox = nullptr;
  bool noAutoLogin = false;
  // The kind of the login that was last sent to the shop.
  LoginType loginType = LoginType::PasswordLogin;
  // The QQ and WeChat answers that came while a request was under way, oldest first.
  std::deque<SocialAnswer> waitingAnswers;
  // After a successful login the page only closes.
  bool signedIn = false;
  // The stored password that the box was given, for as long as the box holds it.
  std::optional<std::string> recalledPassword;
};

/*
 * Logs the customer in by password or through a QQ or WeChat account, and stores the login for
 * later. A password login is a single request. A social login takes two: ThreeLoginBack()
 * registers the account, and the reply to that makes replaceData() log in under the prefixed name.
 * Both end in getInfos(), which stores the login according to loginType and closes the page. Since
 * loginType and threeLoginAccount describe the request under way, a social answer that arrives
 * meanwhile is queued and taken up after the reply.
 */
#include "pages/user/LoginLayer.h"

#include "app/Events.h"
#include "app/Navigation.h"
#include "app/Pictures.h"
#include "app/Settings.h"
#include "app/XMain.h"
#include "bridge/ShareSDKSet.h"
#include "net/XHttp.h"
#include "net/XReadJson.h"
#include "pages/user/ForgetPwdLayer.h"
#include "pages/user/RegisterLayer.h"
#include "widgets/Forms.h"
#include "widgets/XMenuLabel.h"
#include "widgets/XScrollView.h"
#include "widgets/XToast.h"

namespace {

using theme::kMargin;

constexpr auto kRegistrationTag = "threelogin";
constexpr float kMomentSeconds = 0.1f;

constexpr unsigned kSmallFontSize = 25;
constexpr Color kLinkColor{255, 123, 123};
constexpr float kSmallGap = 10;
constexpr Size kInputSize{500, 86};
constexpr Size kTileSize{100, 140};
constexpr float kTileGap = 60;
constexpr float kGapAboveOtherLogins = 180;
constexpr float kGapAboveLoginButton = 80;

XMenuLayer* tile(const std::string& picture, const std::string& caption, const XMenuListener& callback) {
  XLayer* look = ui::box(kTileSize);
  look->add(Sprite::create(picture), {look->centre().x, look->height()}, anchor::kTop);
  look->add(ui::label(caption, kSmallFontSize, theme::kText), {look->centre().x, kSmallGap}, anchor::kBottom);
  return ui::button(look, callback);
}

XEditBox* inputBox(const std::string& placeholder) {
  return XEditBox::create(placeholder, kInputSize, "Arial", theme::kText, ui::kInputFontSize);
}

// The prefix keeps equal identifiers from the two hosts apart: "abc" becomes "qqabc" or "wxabc".
const char* accountPrefix(LoginType type) { return type == LoginType::QQ ? "qq" : "wx"; }

const char* tileCaption(LoginType type) { return type == LoginType::QQ ? "QQ登录" : "微信登录"; }

}  // namespace

bool LoginLayer::init(bool waitForTap, bool) {
  if (!XBarActivity::init()) return false;
  // build() reads the flag to decide whether to log in at once, so it has to run after this.
  noAutoLogin = waitForTap;
  setLayerTitle("登录");
  return true;
}

void LoginLayer::build() {
  add(XScrollView::create(bodySize()))->addSpriteNames(contentLayer());
  // The boxes and the tick must exist by now, for a remembered login is written into them and may
  // be sent straight away.
  recallStoredLogin();
  listenForSocialLogins();
}

XLayer* LoginLayer::contentLayer() {
  XLayer* content = XLayer::create();
  // Everything is added from the bottom up, from the other logins to the logo.
  ui::BottomUpStack stack{*content};
  stack.skip(kMargin);
  addOtherLogins(*content, stack);
  stack.add(ui::captionButton(pictures::kRegisterButton, pictures::kRegisterButtonPressed, "快速注册",
                              listener(&LoginLayer::menuRegisterClickCallback)),
            2 * kMargin);
  stack.add(ui::captionButton(pictures::kLoginButton, pictures::kLoginButtonPressed, "登录",
                              listener(&LoginLayer::menuLoginClickCallback)),
            kGapAboveLoginButton + kSmallGap);
  addRememberRow(stack);
  stack.add(inputPanel(), kMargin);
  stack.add(Sprite::create(pictures::kLogo));
  stack.resizeOwner();
  return content;
}

void LoginLayer::addOtherLogins(XLayer& content, ui::BottomUpStack& stack) {
  const bool hasQQ = ShareSDKSet::getInstance()->isQQInstalled();
  const bool hasWeChat = ShareSDKSet::getInstance()->isWXAppInstalled();
  // With neither app installed, the tiles, the divider and their gaps are left out, and the
  // register button moves down.
  if (!hasQQ && !hasWeChat) return;
  const Vec2 middle{content.centre().x, stack.top() + kTileSize.height / 2};
  // Half of gap plus tile is (60 + 100) / 2 = 80, so each tile's centre lies 80 from the middle
  // and 60 stays free between them. A single tile keeps its own side.
  const Vec2 aside{(kTileGap + kTileSize.width) / 2, 0};
  if (hasQQ) {
    content.add(
        tile(pictures::kLoginQQ, tileCaption(LoginType::QQ), listener(&LoginLayer::menuQQLoginClickCallback)),
        middle - aside);
  }
  if (hasWeChat) {
    content.add(tile(pictures::kLoginWeChat, tileCaption(LoginType::WeiXin),
                     listener(&LoginLayer::menuWeiXinLoginClickCallback)),
                middle + aside);
  }
  // The tiles were placed on the content directly, so the stack must be told of their height
  // before the divider goes above them.
  stack.skip(kTileSize.height + kMargin);
  stack.add(Sprite::create(pictures::kOtherLoginsDivider), kGapAboveOtherLogins + kMargin);
}

void LoginLayer::addRememberRow(ui::BottomUpStack& stack) {
  // The box looks the same pressed or not; its state shows only in the tick laid over it.
  rememberBox = stack.add(ui::pictureButton(pictures::kCheckBoxOff, pictures::kCheckBoxOff,
                                            listener(&LoginLayer::menuSelectClickCallback)),
                          kMargin);
  rememberMark = ui::addTick(*rememberBox);
  Label* caption =
      ui::addBeside(*rememberBox, ui::label("记住密码", kSmallFontSize, theme::kText), ui::kTickGap);
  ui::addBeside(*caption,
                XMenuLabel::create("忘记密码？", listener(&LoginLayer::menuNoPwdClickCallback), "Arial",
                                   kSmallFontSize, kLinkColor),
                kSmallGap);
}

Sprite* LoginLayer::inputPanel() {
  Sprite* panel = Sprite::create(pictures::kLoginPanel);
  const float x = panel->centre().x + kMargin;
  userNameBox = panel->add(inputBox("用户名"), {x, panel->height() * 0.75f});
  passwordBox = panel->add(inputBox("密码"), {x, panel->height() * 0.25f});
  passwordBox->setInputMode(XEditBox::InputMode::Password);
  return panel;
}

// Flag and tick change together here, so what the customer sees is what storeLogin() will keep.
void LoginLayer::setRememberPassword(bool value) {
  rememberPassword = value;
  rememberMark->setVisible(value);
}

void LoginLayer::recallStoredLogin() {
  const XMain& app = *XMain::getInstance();
  if (!app.getAutoLogin()) return;
  setRememberPassword(true);
  userNameBox->setText(app.getUserName());
  // The copy lets a later login tell whether the box still holds the recalled password or one that
  // was typed since.
  recalledPassword = app.getPassword();
  passwordBox->setText(*recalledPassword);
  // This login goes out with loginType at its initial value, PasswordLogin, so a success is stored
  // as a password login.
  if (!noAutoLogin) login();
}

void LoginLayer::listenForSocialLogins() {
  listen(events::kQQLogin, [this](const char* id) { ThreeLoginBack(id, LoginType::QQ); });
  listen(events::kWeChatLogin, [this](const char* id) {
    // The identifier is copied because the delayed call runs after the handler has returned, when
    // the pointer may no longer be valid.
    scheduleOnce("nextScene", kMomentSeconds,
                 [this, copy = std::string(id)] { ThreeLoginBack(copy, LoginType::WeiXin); });
  });
}

void LoginLayer::menuLoginClickCallback(XMenuNode*, XTouchType type) {
  if (type != XTouchType::Tap) return;
  // An earlier social attempt may have left another kind here, and storeLogin() would then store
  // that account instead of the typed one.
  loginType = LoginType::PasswordLogin;
  login();
}

void LoginLayer::menuQQLoginClickCallback(XMenuNode*, XTouchType type) {
  if (type == XTouchType::Tap) ShareSDKSet::getInstance()->login(LoginType::QQ);
}

void LoginLayer::menuWeiXinLoginClickCallback(XMenuNode*, XTouchType type) {
  if (type == XTouchType::Tap) ShareSDKSet::getInstance()->login(LoginType::WeiXin);
}

void LoginLayer::menuSelectClickCallback(XMenuNode*, XTouchType type) {
  if (type == XTouchType::Tap) setRememberPassword(!rememberPassword);
}

void LoginLayer::menuNoPwdClickCallback(XMenuNode*, XTouchType type) {
  if (type == XTouchType::Tap) navigation::wrap(engine::make<ForgetPwdLayer>());
}

void LoginLayer::menuRegisterClickCallback(XMenuNode*, XTouchType type) {
  if (type == XTouchType::Tap) navigation::wrap(engine::make<RegisterLayer>());
}

void LoginLayer::login() {
  refreshRecalledPassword();
  requestLogin(userNameBox->getText(), passwordBox->getText());
}

void LoginLayer::refreshRecalledPassword() {
  // A recovery may have replaced the stored password since the box was given it.
  const XMain& app = *XMain::getInstance();
  // Only an untouched box is refreshed. If "111" was recalled and "222" has been stored since, a
  // box with "111" gets "222", while a typed "333" stays. Without a recalled password the
  // comparison always differs, and another user name also leaves the box alone.
  if (passwordBox->getText() != recalledPassword || userNameBox->getText() != app.getUserName()) return;
  recalledPassword = app.getPassword();
  passwordBox->setText(*recalledPassword);
}

void LoginLayer::requestLogin(const std::string& name, const std::string& password) {
  addMsgCallBackListener(XHttp::getInstance()->UserLogin(name, password), /*clearOthers=*/true);
}

void LoginLayer::getInfos(const std::string& text, const std::string& tag) {
  // After this reply has done its work, and only once no request is under way.
  if (!waitingAnswers.empty()) scheduleOnce("socialAnswer", 0, [this] { takeWaitingAnswer(); });
  // The reply to a registration signs nobody in; replaceData() carries on from it. A login that
  // fails ends here too, and the page stays open.
  if (tag == kRegistrationTag || !XMain::getInstance()->login(text)) return;
  // The page lives on for a tenth of a second, and in that time this flag turns away social
  // answers that would start another login.
  signedIn = true;
  XToast::show("登录成功");
  storeLogin();
  scheduleOnce("NextScene", kMomentSeconds, [this] { navigation::close(this); });
}

void LoginLayer::storeLogin() {
  XMain& app = *XMain::getInstance();
  if (loginType == LoginType::PasswordLogin) {
    app.setLoginInfo(userNameBox->getText(), passwordBox->getText());
    app.setAutoLogin(rememberPassword);
  } else {
    // The prefixed name is stored, as replaceData() has changed it by now. Automatic login is
    // switched off, so the login page will not fill in this account at its next opening.
    app.setLoginInfo(threeLoginAccount, settings::thirdLoginPassword);
    app.setAutoLogin(false);
  }
}

void LoginLayer::ThreeLoginBack(const std::string& id, LoginType type) {
  // Without an identifier, everybody would share the one account that is named by the bare prefix.
  if (id.empty()) return;
  // It would replace the login that has just succeeded.
  if (signedIn) return XToast::show(std::string("您已登录，") + tileCaption(type) + "已忽略");
  // The reply to a login that is under way would be stored under this account's name.
  if (isWaiting()) return waitingAnswers.push_back({id, type});
  // Both values must be set before the reply comes, since replaceData() builds the user name from
  // them.
  loginType = type;
  threeLoginAccount = id;
  addMsgCallBackListener(XHttp::getInstance()->registe(id, loginType, kRegistrationTag));
}

void LoginLayer::takeWaitingAnswer() {
  // An answer that starts a registration makes the page wait again, which ends the loop and leaves
  // the rest for the next reply. After a successful login nothing is sent, so the loop runs
  // through and each answer gets its notice.
  while (!isWaiting() && !waitingAnswers.empty()) {
    const SocialAnswer answer = std::move(waitingAnswers.front());
    waitingAnswers.pop_front();
    ThreeLoginBack(answer.id, answer.type);
  }
}

void LoginLayer::replaceData(const rapidjson::Value&, XReadJson*, const std::string& tag) {
  if (tag != kRegistrationTag) return;
  // The change is made in place, so the name sent here is also the one that storeLogin() keeps.
  threeLoginAccount.insert(0, accountPrefix(loginType));
  requestLogin(threeLoginAccount, settings::thirdLoginPassword);
}

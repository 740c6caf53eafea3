/*
 * Sends the old and the new password to the shop and, once the shop agrees, puts the login page in
 * this panel's place. build() makes the three boxes, and a tap on the button compares the two new
 * entries before anything is sent. The reply may come after the panel has closed, so its text goes
 * to the static tell(), which needs no panel, and only a panel that is still shown moves on to
 * showLogin().
 */
#include "pages/user/ChangePwdLayer.h"

#include "app/Navigation.h"
#include "app/Pictures.h"
#include "app/XMain.h"
#include "net/ShopReply.h"
#include "net/XHttp.h"
#include "net/XReadJson.h"
#include "pages/user/LoginLayer.h"
#include "widgets/Forms.h"
#include "widgets/XToast.h"

namespace {

constexpr float kRowGap = 30;

XEditBox* addPasswordRow(ui::BottomUpStack& stack, const std::string& placeholder, XEditBox::InputType type) {
  const auto [row, box] = ui::inputRow(placeholder);
  box->setInputMode(XEditBox::InputMode::Password);
  box->setInputType(type);
  stack.skip(kRowGap);
  stack.add(row);
  return box;
}

// Empty for a refusal that gives no reason.
std::string refusalMessage(const ShopReply& reply) {
  const rapidjson::Value& data = reply.data();
  // A message inside the data wins, and the envelope's is read only when the data has none.
  return XReadJson::getString_json(XReadJson::isHave(data, "message") ? data : reply.envelope(), "message");
}

}  // namespace

void ChangePwdLayer::build() {
  setLayerTitle("更改密码");
  ui::BottomUpStack stack{*this};
  stack.add(ui::captionButton(pictures::kSaveButton, pictures::kSaveButtonPressed, "确定",
                              listener(&ChangePwdLayer::menuSelectCallBack)));
  // The stack grows upwards, so the rows are added in reverse: the customer sees old, new,
  // repeated, button.
  confirmPwdBox = addPasswordRow(stack, "重复新密码", XEditBox::InputType::Number);
  newPwdBox = addPasswordRow(stack, "新密码", XEditBox::InputType::Number);
  // Registration accepts any text as a password.
  oldPwdBox = addPasswordRow(stack, "原密码", XEditBox::InputType::Any);
  stack.resizeOwner();
}

void ChangePwdLayer::menuSelectCallBack(XMenuNode*, XTouchType type) {
  if (type != XTouchType::Tap) return;
  if (confirmPwdBox->getText() != newPwdBox->getText()) return XToast::show("两次密码输入不一致");
  XMain& app = *XMain::getInstance();
  const auto answered = [panel = engine::Weak<ChangePwdLayer>(this)](const lasting::Reply& reply) {
    if (!reply.isForSender()) return;
    if (!tell(reply.text())) return;
    if (panel && panel->isShown()) panel->showLogin();
  };
  // The stored password is the new one before the login page that follows logs in.
  app.sendNewPassword(
      [&](XHttp& http) { return http.changePassword(oldPwdBox->getText(), newPwdBox->getText()); },
      app.getUserName(), newPwdBox->getText(), answered);
}

// Text that is not valid JSON gives false before any field is read. A refusal without a message
// also gives false and shows no toast from here.
bool ChangePwdLayer::tell(const std::string& text) {
  const ShopReply reply(text);
  if (!reply.checkJson()) return false;
  if (reply.isDone()) {
    XToast::show("修改成功，请重新登录");
    return true;
  }
  if (const std::string message = refusalMessage(reply); !message.empty()) XToast::show(message);
  return false;
}

void ChangePwdLayer::showLogin() { navigation::replace(LoginLayer::create(/*noAutoLogin=*/false, true)); }

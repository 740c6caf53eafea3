/*
 * Builds the form shared by the pages that need a texted code, and runs its two requests. The
 * get-code button checks the phone number, starts a countdown that blocks the button, and asks for
 * the code. The submit button compares the passwords and hands over to the derived class's submit.
 * Both replies come to getInfos, which shows the shop's message and closes the page only for an
 * accepted submission. A derived class must call buildForm before anything uses the boxes.
 */
#include "pages/user/SmsCodeForm.h"

#include "app/Navigation.h"
#include "app/Pictures.h"
#include "app/Utils.h"
#include "net/ShopReply.h"
#include "net/XHttp.h"
#include "net/XReadJson.h"
#include "pages/user/RegisterInfo.h"
#include "widgets/XMenuLabel.h"
#include "widgets/XToast.h"

namespace {

constexpr auto kTimerKey = "timer";
constexpr int kCountdownSeconds = 60;
constexpr float kTickSeconds = 1;
constexpr int kCoverZ = 100;
constexpr float kCountFontSize = 28;

constexpr float kSmallGap = 10;
constexpr unsigned kAgreementFontSize = 20;
constexpr Color kLinkColor{25, 123, 150};

}  // namespace

void SmsCodeForm::buildForm(const std::string& title, const std::string& submitCaption, Agreement agreement) {
  setLayerTitle(title);
  ui::BottomUpStack stack{*this};
  stack.skip(theme::kMargin);
  stack.add(ui::captionButton(pictures::kLoginButton, pictures::kLoginButtonPressed, submitCaption,
                              listener(&SmsCodeForm::menuRegisterClickCallback)),
            theme::kMargin);
  if (agreement == Agreement::Asked) addAgreementRow(stack);
  addBoxes(stack);
  stack.resizeOwner();
  setBackColor(theme::kWhite);
}

void SmsCodeForm::addAgreementRow(ui::BottomUpStack& stack) {
  stack.skip(kSmallGap);
  agreeBox = stack.add(ui::pictureButton(pictures::kCheckBoxOff, pictures::kCheckBoxOn,
                                         listener(&SmsCodeForm::menuSelectClickCallback)),
                       theme::kMargin);
  agreeMark = ui::addTick(*agreeBox);
  Label* text = ui::addBeside(*agreeBox, ui::label("我已经阅读并同意遵守", kAgreementFontSize, theme::kBlack),
                              ui::kTickGap);
  ui::addBeside(*text,
                XMenuLabel::create("注册协议", listener(&SmsCodeForm::menuRegisterOrderClickCallback),
                                   "Arial", kAgreementFontSize, kLinkColor),
                2);
}

void SmsCodeForm::addBoxes(ui::BottomUpStack& stack) {
  // Added from the bottom up, so the customer reads phone, code, password and repeated password
  // from the top.
  confirmBox = addBox(stack, "  请再次输入密码");
  passwordBox = addBox(stack, "  请输入密码");
  codeBox = addBox(stack, "  请输入验证码");
  phoneBox = addBox(stack, "  请输入手机号");
  confirmBox->setInputMode(XEditBox::InputMode::Password);
  passwordBox->setInputMode(XEditBox::InputMode::Password);
  phoneBox->setInputType(XEditBox::InputType::Number);

  checkButton = ui::pictureButton(pictures::kGetCodeButton, pictures::kGetCodeButtonPressed,
                                  listener(&SmsCodeForm::menuGetCheckClickCallback));
  // Laid over the right end of the phone box, outside the stack, so the phone box must already
  // have its position.
  add(checkButton, {phoneBox->frame().right() - kSmallGap, phoneBox->getPosition().y}, anchor::kRight);
}

XEditBox* SmsCodeForm::addBox(ui::BottomUpStack& stack, const std::string& placeholder) {
  XEditBox* box = createMyEditBox(placeholder, pictures::kInputBox, pictures::kInputBoxFocused);
  // The gap grows with the box: one 80 high gets 40 + 5 = 45 below it.
  stack.skip(box->height() / 2 + 5);
  return stack.add(box, theme::kMargin);
}

void SmsCodeForm::menuGetCheckClickCallback(XMenuNode*, XTouchType type) {
  if (type != XTouchType::Tap) return;
  if (!Utils::isPhone(phoneBox->getText())) return XToast::show("请输入正确的手机号码");
  // The countdown starts with the request, not with its reply, so a second tap cannot send another
  // meanwhile.
  beginGetCheck();
  addMsgCallBackListener(XHttp::getInstance()->getCheck(phoneBox->getText(), "GetCheck"));
}

void SmsCodeForm::beginGetCheck() {
  checkButton->setEnabled(false);
  // The cover hides the button's own look and carries the number; its high z keeps it in front.
  checkCover =
      checkButton->add(Sprite::create(pictures::kGetCodeButtonPressed), checkButton->centre(), kCoverZ);
  checkCount = kCountdownSeconds;
  showCount();
  scheduleEvery(kTimerKey, kTickSeconds, [this] { timer(kTickSeconds); });
}

void SmsCodeForm::timer(float /*elapsed*/) {
  // The count starts at 60 and 60 ticks bring it to 0, which stays on show until the next tick
  // ends the countdown.
  if (checkCount == 0) return getCheckOver();
  --checkCount;
  showCount();
}

void SmsCodeForm::showCount() {
  // Removes the previous number, which would otherwise remain under the new one.
  checkCover->removeAllChildren();
  checkCover->add(ui::label(std::to_string(checkCount) + "......", kCountFontSize, theme::kRed),
                  checkCover->centre());
}

void SmsCodeForm::getCheckOver() {
  unschedule(kTimerKey);
  checkButton->setEnabled(true);
  // Takes the last number away too, as it is a child of the cover.
  checkCover->removeFromParent();
  checkCover = nullptr;
}

void SmsCodeForm::menuRegisterClickCallback(XMenuNode*, XTouchType type) {
  if (type != XTouchType::Tap) return;
  if (confirmBox->getText() != passwordBox->getText()) return XToast::show("两次密码输入不一致");
  submit();
}

void SmsCodeForm::menuSelectClickCallback(XMenuNode*, XTouchType type) {
  if (type != XTouchType::Tap) return;
  agreed = !agreed;
  // The mark is null on a form built with Agreement::NotAsked.
  if (agreeMark) agreeMark->setVisible(agreed);
}

void SmsCodeForm::menuRegisterOrderClickCallback(XMenuNode*, XTouchType type) {
  if (type == XTouchType::Tap) navigation::push(engine::make<RegisterInfo>());
}

void SmsCodeForm::getInfos(const std::string& text, const std::string& tag) {
  // tell comes first so that the reply to a code request shows its message too, though only
  // kSubmitTag may close the page.
  if (tell(text) && tag == kSubmitTag) navigation::close(this);
}

bool SmsCodeForm::tell(const std::string& text) {
  const ShopReply reply(text);
  if (!reply.checkJson()) return false;
  // data refers into reply, which must therefore stay in scope until the last read.
  const rapidjson::Value& data = reply.data();
  // A reply without a state counts as a refusal and shows no message.
  if (!XReadJson::isHave(data, "state")) return false;
  XToast::show(XReadJson::getString_json(data, "message"));
  return XReadJson::getBooleanValue_json(data, "state");
}

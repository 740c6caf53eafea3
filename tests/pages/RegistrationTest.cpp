/*
 * Walks through the form that both registers a customer and recovers a password, from the login
 * page to the shop's answer. The tests script or delay single replies and then compare the toasts,
 * the requests sent and the page in front. Held replies must be released within the test, after
 * the step that is meant to overtake them.
 */
#include "pages/user/RegisterInfo.h"
#include "tests/pages/AccountTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto kNewPhone = "13912345678";
constexpr auto kFirstCode = "583920";

class Registration : public AccountTest {
 protected:
  // The link's caption picks the use of the form: registration or recovery. Both start from the
  // login page.
  void openForm(const std::string& link) {
    openLogin();
    tap(link);
  }
  void askForCode(const std::string& phone) {
    fill("  请输入手机号", phone);
    tap(pictures::kGetCodeButton);
  }
  void submit(const std::string& code, const std::string& password, const std::string& again) {
    fill("  请输入验证码", code);
    fill("  请输入密码", password);
    fill("  请再次输入密码", again);
    tap(pictures::kLoginButton);
  }
};

TEST_F(Registration, ChecksThePhoneThenThePasswordsThenTheAgreement) {
  openForm("快速注册");
  shot("register");
  // One number is a digit short, the other has 11 digits but does not start with 1.
  askForCode("1391234567");
  askForCode("23912345678");
  // The box is still unticked here, yet the toast is about the passwords, so that check comes
  // before the agreement.
  submit(kFirstCode, "pear", "pears");
  tap(pictures::kCheckBoxOff);
  EXPECT_TRUE(isTicked());
  // Unticked again, so that the matching passwords below get as far as the agreement check.
  tap(pictures::kCheckBoxOff);
  EXPECT_FALSE(isTicked());
  submit(kFirstCode, "pear", "pear");
  EXPECT_THAT(toasts(), ElementsAre("请输入正确的手机号码", "请输入正确的手机号码", "两次密码输入不一致",
                                    "请阅读注册协议"));
  EXPECT_FALSE(shows("......") || shows("pear"));
  // Each refusal was made on the device; the shop heard of none.
  EXPECT_THAT(shop.requests("sendsms"), IsEmpty());
  EXPECT_THAT(shop.requests("checkreg"), IsEmpty());
}

TEST_F(Registration, KeepsTheFormUntilTheShopAcceptsIt) {
  openForm("快速注册");
  askForCode(kNewPhone);
  tap(pictures::kCheckBoxOff);
  // The wrong code is refused by the shop. The ampersand and the Chinese character would break a
  // form body that is not encoded, and the login at the end needs the password intact.
  submit("1", "pear&梨", "pear&梨");
  shot("register-filled");
  shop.dropNext("checkreg");
  submit(kFirstCode, "pear&梨", "pear&梨");
  // A success without data, its message outside. No toast in the list below belongs to it, and the
  // form stays for the second tap to send again.
  shop.replaceNext("checkreg", R"({"state":true,"message":"在外面"})");
  tap(pictures::kLoginButton);
  tap(pictures::kLoginButton);
  EXPECT_THAT(toasts(), ElementsAre("您的验证码是 583920", "验证码错误", "网络错误", "注册成功"));

  ASSERT_TRUE(front<LoginLayer>());
  // A registration does not sign in by itself; the new customer still has to log in.
  EXPECT_FALSE(app().isLogin());
  logIn(kNewPhone, "pear&梨");
  EXPECT_TRUE(app().isLogin());
}

TEST_F(Registration, TheAnswerToARegistrationThatWasLeftIsNotToldForALaterOne) {
  // Differs from the first number in its last digit, so the final check can tell the second form
  // from the first.
  constexpr auto kOtherPhone = "13912345679";
  openForm("快速注册");
  askForCode(kNewPhone);
  tap(pictures::kCheckBoxOff);
  hold("checkreg");
  submit(kFirstCode, "pear", "pear");
  back();
  tap("快速注册");
  askForCode(kOtherPhone);
  tap(pictures::kCheckBoxOff);
  submit("000000", "plum", "plum");
  // Both answers arrive now, while the second form is open. Its own refusal must be the last
  // toast, and the first form's success must not appear at all.
  release("checkreg");
  EXPECT_EQ(lastToast(), "验证码错误");
  EXPECT_THAT(toasts(), testing::Not(testing::Contains("注册成功")));
  EXPECT_TRUE(shows(kOtherPhone));
}

TEST_F(Registration, TheCountdownRunsItsFullTimeWhateverTheReply) {
  openForm("快速注册");
  // With the reply lost, the countdown has only the clock to go by.
  shop.dropNext("sendsms");
  askForCode(kNewPhone);
  EXPECT_TRUE(shows("60......"));
  // Sixty seconds take the caption from 60 to 0, where the button is still shut: the press below
  // sends nothing. One more second removes the caption, 61 in all.
  runClock(60);
  const engine::Vec2 button = match("0......").frame.centre();
  fingerDown(button);
  fingerUp(button);
  runClock(1);
  EXPECT_FALSE(shows("......"));
  EXPECT_EQ(shop.requests("sendsms").size(), 1u);
}

TEST_F(Registration, TheCountdownGoesOnAndEndsUnderTheAgreement) {
  openForm("快速注册");
  askForCode(kNewPhone);
  tap("注册协议");
  ASSERT_TRUE(front<RegisterInfo>());
  shot("agreement");
  back();
  // While the countdown runs the button wears its pressed picture, and a tap on it sends no second
  // request.
  tap(pictures::kGetCodeButtonPressed);
  EXPECT_EQ(shop.requests("sendsms").size(), 1u);

  tap("注册协议");
  // Covers the 60 seconds and the one that ends them, all while the agreement is in front.
  wait(61);
  back();
  tap(pictures::kGetCodeButton);
  EXPECT_EQ(shop.requests("sendsms").size(), 2u);
  EXPECT_TRUE(shows("60......"));
}

TEST_F(Registration, AForgottenPasswordIsReplacedWithoutAnAgreement) {
  openForm("忘记密码？");
  shot("recover");
  EXPECT_FALSE(shows("注册协议"));
  askForCode(demo::kCustomerPhone);
  submit(kFirstCode, "plum", "plum");
  ASSERT_TRUE(front<LoginLayer>());
  logIn(demo::kCustomerPhone, "plum");
  EXPECT_TRUE(app().isLogin());
}

TEST_F(Registration, ARecoveredPasswordReplacesTheRememberedOneEvenWhenItsPageClosedFirst) {
  constexpr auto kRecovered = "2468";
  signIn();
  app().setAutoLogin(true);
  openSettings();
  tap("退出登录");  // Shows the remembered login, and sends nothing.
  // Earlier logins are left out of the comparison at the end by counting from here.
  const std::size_t loginsBefore = shop.requests("checklogin").size();
  tap("忘记密码？");
  askForCode(demo::kCustomerPhone);
  // The reply stays back until the page is closed, so the new password has to be stored without
  // the page.
  holdReply("getpwd");
  submit(kFirstCode, kRecovered, kRecovered);
  back();
  releaseReply("getpwd");
  ASSERT_TRUE(front<LoginLayer>());
  EXPECT_EQ(app().getPassword(), kRecovered);
  EXPECT_THAT(readData("login.txt"), testing::Not(testing::HasSubstr(kRecovered)));

  tap(pictures::kLoginButton);
  EXPECT_TRUE(app().isLogin());
  EXPECT_TRUE(afterRestart("wait 2\ntap vqmsy_01_12.png\ntap 设置\ntap 更改密码\nexpect 重复新密码"));
  const std::vector<demo::Request> logins = shop.requests("checklogin");
  // One login comes from the button above and one from the restarted app, which uses the password
  // it remembered.
  ASSERT_EQ(logins.size(), loginsBefore + 2);
  for (std::size_t i = loginsBefore; i < logins.size(); ++i)
    EXPECT_EQ(logins[i].field("password"), kRecovered);
}

}  // namespace

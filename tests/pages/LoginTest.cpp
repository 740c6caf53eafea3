/*
 * Checks signing in by password, by a remembered password and by a QQ or WeChat account, above all
 * when answers arrive late or out of order. The fixture launches the app and opens the login page
 * over the user centre, so a successful login should leave the user centre in front. Tests hold an
 * answer, let the customer do something else, release it and then look at the account, the toasts
 * and login.txt. Logins of every kind reach the shop as checklogin, social ones after a checkreg.
 * A balance refresh is a checklogin too, so the request count also shows logins that nobody asked
 * for.
 */
#include "app/Events.h"
#include "app/Settings.h"
#include "pages/shop/ShopSureLayer.h"
#include "pages/user/HelpCenter.h"
#include "pages/user/UserMainLayer.h"
#include "platform/engine/Http.h"
#include "store/AddressDataManager.h"
#include "store/ShoppingDataManager.h"
#include "tests/pages/AccountTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Commands for the restarted app, one per line. The closing line break lets a test append further
// commands.
constexpr auto kUserCentreAfterLaunch = "wait 2\ntap vqmsy_01_12.png\n";
// Nobody the shop knows.
constexpr auto kStrangersPhone = "13900000000";

class Login : public AccountTest {
 protected:
  void SetUp() override {
    launch();
    openLogin();
  }
  // Counts each checklogin, whether typed, remembered, social or sent to refresh the balance.
  std::size_t loginsSent() const { return shop.requests("checklogin").size(); }
  // Signed in, from the user centre: an apple to the customer's door, paid from the balance, whose
  // acceptance brings the customer back to the user centre.
  void orderFromTheBalance() {
    // The basket and the address are put straight into their stores, so the order page has
    // something to send and somewhere to send it without a walk through other pages.
    ShoppingDataManager::getIntanse()->addOrder(
        {"101", 1, 12.8f, "烟台红富士苹果", shop.origin() + "/pictures/101.png", ""});
    AddressDataManager::getIntanse()->setAddressList(
        {{"302", "上海市徐汇区桂花路18号5号楼602室", "林小满", demo::kCustomerPhone, "", true}});
    open(ShopSureLayer::create());
    tap("使用余额");
    tap("提交订单");
  }
};

TEST_F(Login, ByPasswordReturnsToThePageBelowAndIsNotRepeatedUnasked) {
  shot("login");
  logIn();
  EXPECT_THAT(toasts(), ElementsAre("登录成功"));
  EXPECT_TRUE(app().isLogin() && front<UserMainLayer>());

  EXPECT_TRUE(afterRestart("wait 2"));
  // This page may log in by itself, but the box was not ticked, so there is nothing to log in
  // with: the fields are empty and the count stays at 1.
  open(LoginLayer::create(false, true));
  EXPECT_FALSE(isTicked() || shows(demo::kCustomerPhone));
  EXPECT_EQ(loginsSent(), 1u);
}

TEST_F(Login, ARememberedPasswordLogsInAfterARestartAndIsNeverReadable) {
  tap(pictures::kCheckBoxOff);
  logIn();
  EXPECT_THAT(readData("login.txt"), Not(HasSubstr(demo::kCustomerPassword)));
  // The script reaches the form for a new password after the restart. The second login in the
  // count is the one the app made by itself.
  EXPECT_TRUE(
      afterRestart(std::string(kUserCentreAfterLaunch) + "tap 设置\ntap 更改密码\nexpect 重复新密码"));
  EXPECT_EQ(loginsSent(), 2u);

  open(LoginLayer::create(/*noAutoLogin=*/true, true));
  shot("login-remembered");
  // With automatic login switched off the page is only filled in. The password appears as six
  // stars, and the count stays at 2.
  EXPECT_TRUE(isTicked() && shows(demo::kCustomerPhone) && shows("******"));
  EXPECT_FALSE(shows(demo::kCustomerPassword));
  EXPECT_EQ(loginsSent(), 2u);
  back();

  app().quitSystem();
  // The same page with automatic login allowed signs the customer in again after a log-out,
  // without a tap.
  open(LoginLayer::create(/*noAutoLogin=*/false, true));
  EXPECT_TRUE(app().isLogin() && front<UserMainLayer>());
}

TEST_F(Login, AFailureStoresNothingAndLeavesThePageUsable) {
  tap(pictures::kCheckBoxOff);
  logIn(demo::kCustomerPhone, "wrong");
  shop.dropNext("checklogin");
  logIn();
  // With the wrong password and the dropped request these make five failed attempts but only three
  // toasts, so not every malformed answer is told to the customer.
  for (const char* reply : {"<html>", "[]", R"({"state":true,"data":{}})"}) {
    shop.replaceNext("checklogin", reply);
    tap(pictures::kLoginButton);
  }
  EXPECT_THAT(toasts(), ElementsAre("用户名或密码错误", "网络错误", "网络错误"));
  EXPECT_FALSE(app().isLogin() || app().getAutoLogin());
  EXPECT_EQ(app().getUserName(), "");

  tap(pictures::kCheckBoxOff);
  // The fields still hold the phone and the right password from the last logIn(), so the button
  // alone is enough to sign in.
  tap(pictures::kLoginButton);
  EXPECT_TRUE(app().isLogin());
  EXPECT_FALSE(app().getAutoLogin());
}

TEST_F(Login, ALateSuccessClosesOnlyTheLoginPage) {
  holdReply("checklogin");
  logIn();
  // The help page now covers the login page. The late success has to take away the page underneath
  // and leave the one in front, after which back leads to the user centre.
  open(engine::make<HelpCenter>());
  releaseReply("checklogin");
  EXPECT_TRUE(app().isLogin() && front<HelpCenter>());
  back();
  EXPECT_TRUE(front<UserMainLayer>());
}

// On a shared phone, the answer to a login that its customer left must not sign anybody in.
TEST_F(Login, TheAnswerToALoginThatWasLeftReachesNoLaterLoginByHandOrByQQ) {
  // The account name is the platform's prefix followed by the id it answers with: qq and 7B2C.
  const std::string second = "qq7B2C";
  signInByQQ("7B2C");  // The shop knows the second customer from now on.
  app().quitSystem();
  settle();
  for (const bool byQQ : {false, true}) {
    SCOPED_TRACE(byQQ ? "by QQ" : "by hand");
    tap(pictures::kSignInButton);
    tap(pictures::kCheckBoxOff);
    // Held by user name, because two logins are under way at once and have to be released one by
    // one.
    hold(std::string("username=") + demo::kCustomerPhone);
    logIn();
    back();
    tap(pictures::kSignInButton);
    hold("username=" + second);
    // A social account is registered with the fixed thirdLoginPassword, so the same customer can
    // also sign in by typing that password.
    byQQ ? signInByQQ("7B2C") : logIn(second, settings::thirdLoginPassword);
    // The first customer's answer comes while the second's is under way.
    release(std::string("username=") + demo::kCustomerPhone);
    release("username=" + second);
    ASSERT_TRUE(app().isLogin() && front<UserMainLayer>());
    EXPECT_TRUE(shows(second));
    EXPECT_FALSE(shows(demo::kCustomerPhone));
    EXPECT_EQ(app().getUserName(), second);
    EXPECT_THAT(readData("login.txt"), Not(HasSubstr(demo::kCustomerPhone)));
    tap("账户余额");
    EXPECT_TRUE(shows("50.00元"));
    back();
    app().quitSystem();
    settle();
  }
}

TEST_F(Login, AnEarlierRefusalDoesNotAnswerALaterLogin) {
  // Both logins use the same phone, so the password is what tells their requests apart.
  hold("password=wrong");
  logIn(demo::kCustomerPhone, "wrong");
  back();
  tap(pictures::kSignInButton);
  hold(std::string("password=") + demo::kCustomerPassword);
  logIn();
  release("password=wrong");
  // The refusal belongs to the attempt that was left. It must stay silent and must not end the
  // login that is still waiting.
  EXPECT_THAT(toasts(), IsEmpty());
  release(std::string("password=") + demo::kCustomerPassword);
  EXPECT_THAT(toasts(), ElementsAre("登录成功"));
  EXPECT_TRUE(app().isLogin() && front<UserMainLayer>());
}

TEST_F(Login, ASocialAccountIsRegisteredAndLoggedInButNotRemembered) {
  for (const auto& [tile, platform] : {std::pair{"QQ登录", "qq"}, {"微信登录", "wx"}}) {
    SCOPED_TRACE(tile);
    tap(pictures::kCheckBoxOff);
    tap(tile);
    answer("A1b2");
    EXPECT_EQ(shop.requests("checkreg").back().field("thirdlogin"), platform);
    EXPECT_TRUE(app().isLogin() && front<UserMainLayer>());
    EXPECT_EQ(app().getUserName(), platform + std::string("A1b2"));
    EXPECT_EQ(app().getPassword(), settings::thirdLoginPassword);
    // The box was ticked above, yet a social login is not kept for automatic login.
    EXPECT_FALSE(app().getAutoLogin());
    app().quitSystem();
    open(LoginLayer::create(false, true));
  }
}

TEST_F(Login, ALateSocialAnswerKeepsItsKindWhateverWasTriedSince) {
  tap("QQ登录");
  tap("微信登录");
  // The event is posted by hand because WeChat was tapped last. The kind of account has to follow
  // the event and not the latest tile, hence qq77 and not wx77.
  engine::post(events::kQQLogin, "77");
  settle();
  EXPECT_EQ(shop.requests("checkreg").back().field("thirdlogin"), "qq");
  EXPECT_EQ(app().getUserName(), "qq77");

  open(LoginLayer::create(false, true));
  tap("微信登录");
  // A refused login by hand comes between the tile and its answer, and must not make the page
  // forget which platform was asked.
  logIn(demo::kCustomerPhone, "wrong");
  answer("88");
  EXPECT_EQ(shop.requests("checkreg").back().field("thirdlogin"), "wx");
  EXPECT_EQ(app().getUserName(), "wx88");
}

TEST_F(Login, ASocialAnswerDoesNotDisturbALoginUnderWay) {
  tap("QQ登录");
  holdReply("checklogin");
  logIn();
  answer("77");
  releaseReply("checklogin");
  // The answer came while a password login was waiting, and that login succeeded, so the social
  // account is not even registered.
  EXPECT_THAT(shop.requests("checkreg"), IsEmpty());
  EXPECT_EQ(app().getUserName(), demo::kCustomerPhone);
}

TEST_F(Login, ASocialAnswerThatCameDuringALoginIsTakenAfterAFailureAndDeclinedAfterASuccess) {
  // Each case taps a tile and lets its answer arrive during a password login. If the password is
  // wrong, the social account is signed in once the refusal is there. If it is right, the customer
  // stays and a toast says that the social login was ignored.
  const struct {
    const char* tile;
    std::string password;
    std::string account;
    const char* lastToast;
  } cases[]{{"QQ登录", "wrong", "qq77", "登录成功"},
            {"微信登录", "wrong", "wx77", "登录成功"},
            {"QQ登录", demo::kCustomerPassword, demo::kCustomerPhone, "您已登录，QQ登录已忽略"},
            {"微信登录", demo::kCustomerPassword, demo::kCustomerPhone, "您已登录，微信登录已忽略"}};
  for (const auto& [tile, password, account, lastToast] : cases) {
    SCOPED_TRACE(tile + (" " + password));
    tap(tile);
    holdReply("checklogin");
    logIn(demo::kCustomerPhone, password);
    answer("77");
    releaseReply("checklogin");
    EXPECT_EQ(app().getUserName(), account);
    // The name lastToast from the table hides the fixture's method inside this loop, so the method
    // needs this->.
    EXPECT_EQ(this->lastToast(), lastToast);
    EXPECT_TRUE(app().isLogin() && front<UserMainLayer>());
    app().quitSystem();
    open(LoginLayer::create(false, true));
  }
}

TEST_F(Login, AnEmptySocialAccountIsIgnored) {
  for (const auto& [tile, event] :
       {std::pair{"QQ登录", events::kQQLogin}, {"微信登录", events::kWeChatLogin}}) {
    tap(tile);
    engine::post(event, "");
    settle();
  }
  EXPECT_THAT(shop.requests("checkreg"), IsEmpty());
  EXPECT_EQ(loginsSent(), 0u);
}

TEST_F(Login, ASocialAccountThatCouldNotBeRegisteredCanTryAgain) {
  shop.dropNext("checkreg");
  tap("QQ登录");
  answer("77");
  // A registration that gets no answer is not told and sends no login. The page must stay ready,
  // which the second try shows.
  EXPECT_THAT(toasts(), IsEmpty());
  EXPECT_EQ(loginsSent(), 0u);
  tap("QQ登录");
  answer("77");
  EXPECT_EQ(app().getUserName(), "qq77");
}

TEST_F(Login, TheBalanceFetchedAfterAnOrderIsHeardByNoLoginPage) {
  tap(pictures::kCheckBoxOff);
  logIn();
  // Held from here on, so it catches the login request that fetches the balance after the order
  // and not the customer's own login before it. The count of 2 confirms that the fetch is on its
  // way.
  holdReply("checklogin");
  orderFromTheBalance();
  ASSERT_EQ(loginsSent(), 2u);
  signOut();
  // Read after the sign-out, as the state that neither the late balance nor the stranger's refusal
  // may change.
  const std::string remembered = readData("login.txt");
  // The fetched balance comes while the next login is under way.
  hold(kStrangersPhone);
  logIn(kStrangersPhone, "654321");
  // The late answer is a success for the first customer. If the waiting login page took it for its
  // own, it would sign the stranger in as that customer.
  releaseReply("checklogin");
  release(kStrangersPhone);
  EXPECT_THAT(toasts(), ElementsAre("登录成功", "下单成功，已用余额支付", "注销成功", "用户名或密码错误"));
  EXPECT_FALSE(app().isLogin());
  EXPECT_TRUE(front<LoginLayer>());
  EXPECT_EQ(readData("login.txt"), remembered);
  EXPECT_EQ(app().getUserName(), demo::kCustomerPhone);
}

TEST_F(Login, NoBalanceIsFetchedForACustomerWhoSignedOutBeforeTheirOrderWasAccepted) {
  logIn();
  holdReply("orderCart");
  orderFromTheBalance();
  back();
  signOut();
  releaseReply("orderCart");
  EXPECT_EQ(shop.requests("orderCart").size(), 1u);
  // The order was accepted after the sign-out. A refresh would have made this 2 and could have
  // signed the customer in again.
  EXPECT_EQ(loginsSent(), 1u);
  EXPECT_FALSE(app().isLogin());
}

using LoginBeforeLaunch = BeforeLaunch<Login>;

TEST_F(LoginBeforeLaunch, ALateRememberedLoginLeavesTheCustomerWhoSignedInMeanwhile) {
  launchAnsweringTheRememberedLoginLater();
  signOut();
  // The remembered login's answer comes while the QQ login is under way.
  hold("qq77");
  signInByQQ("77");
  releaseReply("checklogin");
  release("qq77");
  // Only one success is told, that of the QQ login; the remembered login's answer arrives without
  // a toast and without changing the account.
  EXPECT_THAT(toasts(), ElementsAre("注销成功", "登录成功"));
  EXPECT_TRUE(app().isLogin());
  EXPECT_EQ(app().getUserName(), "qq77");
  EXPECT_EQ(app().getUserInfo().username, "qq77");
  EXPECT_TRUE(front<UserMainLayer>() && shows("qq77"));
}

}  // namespace

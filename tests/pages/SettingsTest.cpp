/*
 * Covers the settings page and the password change behind it: cache size, version, logging out,
 * and what happens to a remembered password when a new one is accepted or refused. Requests are
 * counted before a step and compared after it, so that only the logins which that step caused are
 * judged. Several tests hold a reply, close the page that asked and then release it, since the
 * result must not depend on the page being open. Some finish by running the app again on the same
 * data.
 */
#include <filesystem>

#include "pages/user/UserMainLayer.h"
#include "tests/pages/AccountTest.h"

namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr auto kNewPassword = "2468";
// The password change opens only for a signed-in customer, so finding its last field proves that
// the new run logged in by itself.
constexpr auto kSignedInAfterLaunch =
    "wait 2\ntap vqmsy_01_12.png\ntap 设置\ntap 更改密码\nexpect 重复新密码";

class Settings : public AccountTest {
 protected:
  void changePassword(const std::string& current, const std::string& wanted, const std::string& again) {
    fill("原密码", current);
    fill("新密码", wanted);
    fill("重复新密码", again);
    tap("确定");
  }
  // Through the login page, with the password remembered; ends on the password change.
  void openPasswordChangeRemembered() {
    openLogin();
    // Ticked before logging in, as this login is the one to be remembered.
    tap(pictures::kCheckBoxOff);
    logIn();
    tap("设置");
    tap("更改密码");
  }
  // The passwords of the logins sent from the `first`, counted from 0.
  std::vector<std::string> loginPasswordsFrom(std::size_t first) const {
    std::vector<std::string> passwords;
    const std::vector<demo::Request> logins = shop.requests("checklogin");
    // If nothing was sent since `first`, the result is empty.
    for (std::size_t i = first; i < logins.size(); ++i) passwords.push_back(logins[i].field("password"));
    return passwords;
  }
  // The remembered password is the new one, sealed, and the next run logs in with it.
  void expectTheNewPasswordRemembered() {
    EXPECT_EQ(app().getPassword(), kNewPassword);
    EXPECT_TRUE(app().getAutoLogin());
    EXPECT_THAT(readData("login.txt"), Not(HasSubstr(kNewPassword)));
    // Taken before the restart, so exactly one login, that of the new run, is compared.
    const std::size_t before = shop.requests("checklogin").size();
    EXPECT_TRUE(afterRestart(kSignedInAfterLaunch));
    EXPECT_THAT(loginPasswordsFrom(before), ElementsAre(kNewPassword));
  }
};

TEST_F(Settings, MeasuresAndClearsTheCache) {
  openSettings();
  shot("settings");
  // 1536 / 1024 gives 1.50KB. Exactly 1 << 20 bytes still count as 1024.00KB, and one byte more
  // changes the unit to M. The last size, 5 * 1024 = 5120.00M, does not fit in 32 bits.
  const std::pair<std::uintmax_t, const char*> cases[]{
      {1536, "1.50KB"}, {1 << 20, "1024.00KB"}, {(1 << 20) + 1, "1.00M"}, {5ull << 30, "5120.00M"}};
  for (const auto& [bytes, text] : cases) {
    // Empties the folder left by the round before, so each size comes from the two files below
    // alone.
    tap("清除缓存");
    EXPECT_THAT(shownTexts(), Contains("0.00KB"));
    EXPECT_TRUE(std::filesystem::is_empty(dataFolder / "Layer"));
    back();
    // One byte, which is why the large file gets bytes - 1: for 1536 that is 1 + 1535.
    writeData("Layer/small", "1");
    writeData("Layer/large.png", "");
    std::filesystem::resize_file(dataFolder / "Layer/large.png", bytes - 1);  // A hole, which takes no room.
    // The page has to be opened anew, after the files are written, to show their size.
    tap("设置");
    EXPECT_THAT(shownTexts(), Contains(text));
  }
}

TEST_F(Settings, SpeaksOnlyOfAnotherVersion) {
  openSettings();
  EXPECT_THAT(shownTexts(), Contains(app().getVersion()));
  // The app's own version brings no toast and 99.0 does, so the three taps leave two toasts.
  for (const std::string& version : {app().getVersion(), std::string("99.0")}) {
    shop.replaceNext("version", R"({"state":true,"data":{"version":")" + version + R"("}})");
    tap("版本信息");
  }
  shop.dropNext("version");
  tap("版本信息");
  EXPECT_THAT(toasts(), ElementsAre("您有新的版本需要更新", "网络错误"));
}

TEST_F(Settings, LoggingOutDoesNotLogInAgainWithTheRememberedPassword) {
  signIn();
  // With automatic login on, the login page could sign straight in again; it must not after a
  // logout.
  app().setAutoLogin(true);
  openSettings();
  tap("退出登录");
  EXPECT_TRUE(front<LoginLayer>());
  EXPECT_FALSE(app().isLogin());
  back();
  ASSERT_TRUE(front<UserMainLayer>());
  tap("设置");
  tap("更改密码");
  // The second toast is the answer to a guest who taps the password change.
  EXPECT_THAT(toasts(), ElementsAre("注销成功", "请先登录"));
  EXPECT_FALSE(shows("原密码"));
}

TEST_F(Settings, TheCurrentPasswordMayHaveLettersButTheNewOneMayNot) {
  signIn();
  openSettings();
  tap("更改密码");
  shot("change-password");
  // The boxes for the new password drop letters, so "a" and "b" both end up empty. They count as
  // equal, and the request goes out.
  changePassword("pear7", "a", "b");
  EXPECT_FALSE(shows("pear7"));
  const demo::Request sent = shop.requests("resetpwd").at(0);
  EXPECT_EQ(sent.field("password"), "pear7");
  EXPECT_EQ(sent.field("newpassword"), "");
}

TEST_F(Settings, APasswordChangeSaysWhyItFailedAndEndsOnTheLoginPage) {
  signIn();
  openSettings();
  tap("更改密码");
  changePassword(demo::kCustomerPassword, "2468", "24680");
  // Two unequal entries are refused on the device, before anything is sent.
  EXPECT_THAT(shop.requests("resetpwd"), IsEmpty());
  changePassword("1", "2468", "2468");
  // The first reply, a success with empty data, gives no toast; the second gives its own message
  // and the third a network error. The page stays open through all three, so the same entries can
  // be sent again.
  for (const char* reply :
       {R"({"state":true,"data":{}})", R"({"state":false,"message":"维护中"})", "<html>"}) {
    shop.replaceNext("resetpwd", reply);
    tap("确定");
  }
  changePassword(demo::kCustomerPassword, "2468", "2468");
  EXPECT_THAT(toasts(),
              ElementsAre("两次密码输入不一致", "原密码错误", "维护中", "网络错误", "修改成功，请重新登录"));

  // Without a remembered password the customer has to type the new one here.
  ASSERT_TRUE(front<LoginLayer>());
  logIn(demo::kCustomerPhone, "2468");
  EXPECT_TRUE(app().isLogin() && shows("清除缓存"));
}

TEST_F(Settings, ARememberedPasswordBecomesTheNewOneAndNoLoginTriesTheOldOne) {
  openPasswordChangeRemembered();
  const std::size_t loginsBefore = shop.requests("checklogin").size();
  changePassword(demo::kCustomerPassword, kNewPassword, kNewPassword);
  // The third toast is the login that follows the change by itself, with the password just stored.
  EXPECT_THAT(toasts(), ElementsAre("登录成功", "修改成功，请重新登录", "登录成功"));
  EXPECT_THAT(loginPasswordsFrom(loginsBefore), Each(kNewPassword));
  EXPECT_TRUE(app().isLogin() && shows("清除缓存"));
  expectTheNewPasswordRemembered();
}

TEST_F(Settings, APasswordChangeAcceptedAfterItsPageClosedIsStillRemembered) {
  openPasswordChangeRemembered();
  holdReply("resetpwd");
  changePassword(demo::kCustomerPassword, kNewPassword, kNewPassword);
  back();
  // The page is gone by now; the toast, the new login and the stored password must come all the
  // same.
  releaseReply("resetpwd");
  EXPECT_EQ(lastToast(), "修改成功，请重新登录");
  EXPECT_TRUE(app().isLogin() && shows("清除缓存"));
  expectTheNewPasswordRemembered();
}

// Both panels that send a new password: the change from the settings, and the recovery from the login page.
TEST_F(Settings, ARefusalOrAFailureThatComesAfterItsPasswordPanelClosedIsStillTold) {
  const auto change = [this](const char* current) {
    tap("更改密码");
    // Set only once the panel is open, so that just the password request waits.
    hold();
    changePassword(current, kNewPassword, kNewPassword);
  };
  const auto recover = [this](const char* code) {
    tap("忘记密码？");
    fill("  请输入手机号", demo::kCustomerPhone);
    tap(pictures::kGetCodeButton);
    // Comes after the code was asked for; held earlier, that request would wait as well.
    hold();
    fill("  请输入验证码", code);
    fill("  请输入密码", kNewPassword);
    fill("  请再次输入密码", kNewPassword);
    tap(pictures::kLoginButton);
  };
  // With status 200 the demo shop itself refuses what was entered. With 500 the entries do not
  // matter, because an error page replaces the reply.
  const struct {
    const char* action;
    std::function<void(const char*)> send;
    const char* entered;
    int status;
    const char* toast;
    const char* shownBelow;
  } cases[]{{"resetpwd", change, "wrong", 200, "原密码错误", "清除缓存"},
            {"resetpwd", change, demo::kCustomerPassword, 500, "网络错误", "清除缓存"},
            {"getpwd", recover, "000000", 200, "验证码错误", "忘记密码？"},
            {"getpwd", recover, "583921", 500, "网络错误", "忘记密码？"}};
  signIn();
  openSettings();
  for (const auto& [action, send, entered, status, toast, shownBelow] : cases) {
    SCOPED_TRACE(std::string(action) + " " + toast);
    // The recovery link is on the login page, so the customer signs out once, before the first
    // recovery. The std::string makes this compare the text and not two pointers.
    if (action == std::string("getpwd") && app().isLogin()) signOut();
    if (status != 200) shop.replaceNext(action, "<html>服务器错误</html>", status);
    send(entered);
    // Closes the panel while its request is still held, so the toast has to appear over the page
    // below.
    back();
    release();
    EXPECT_EQ(lastToast(), toast);
    EXPECT_TRUE(shows(shownBelow));
    // Neither a refusal nor a failure may touch the stored password, even after signing out.
    EXPECT_EQ(app().getPassword(), demo::kCustomerPassword);
  }
}

}  // namespace

// For the account pages: the ways to them from the user centre, and the demo customer's login.
#pragma once

#include "app/Navigation.h"
#include "app/Pictures.h"
#include "app/XMain.h"
#include "pages/user/LoginLayer.h"
#include "tests/support/AppTest.h"

class AccountTest : public AppTest {
 public:
  using AppTest::AppTest;

 protected:
  static XMain& app() { return *XMain::getInstance(); }

  void openLogin() {
    tap(pictures::kTabUser);
    tap(pictures::kSignInButton);
  }
  void openSettings() {
    tap(pictures::kTabUser);
    tap("设置");
  }
  void openPanel(XBarScroll* panel) {
    navigation::wrap(panel);
    settle();
  }
  void logIn(const std::string& name = demo::kCustomerPhone,
             const std::string& password = demo::kCustomerPassword) {
    fill("用户名", name);
    fill("密码", password);
    tap(pictures::kLoginButton);
  }
  bool isTicked() const { return !matches(pictures::kCheckBoxOn).empty(); }
  // From the user centre, through the settings; ends on the login page.
  void signOut() {
    tap("设置");
    tap("退出登录");
  }
  // On the login page, through the host's QQ form, which names `account`.
  void signInByQQ(const std::string& account) {
    tap("QQ登录");
    answer(account);
  }
  // Before the launch: the login file of a customer who ticked 记住密码.
  void rememberLogin(const std::string& name, const std::string& password) const {
    writeData("login.txt",
              R"({"UserName":")" + name + R"(","Password":")" + password + R"(","AutoLogin":true})");
  }
  // Launches with the demo customer remembered, and opens the user centre. The automatic login is answered
  // at releaseReply("checklogin").
  void launchAnsweringTheRememberedLoginLater() {
    rememberLogin(demo::kCustomerPhone, demo::kCustomerPassword);
    holdReply("checklogin");
    launch();
    tap(pictures::kTabUser);
  }
};

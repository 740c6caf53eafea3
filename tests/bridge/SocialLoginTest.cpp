/*
 * Tests the login side of ShareSDKSet on the desktop host without a scene: how the SDK is
 * configured, which way each login type takes and what the customer is told. The fixture fetches
 * ShareSDKSet, which configures the SDK, and puts those first calls aside in startUp, so that each
 * test body begins with an empty record.
 */
#include "app/Events.h"
#include "app/Settings.h"
#include "bridge/ShareSDKSet.h"
#include "tests/bridge/BridgeTest.h"

namespace {

using State = engine::SocialSdk::State;

class SocialLogin : public BridgeTest {
 protected:
  // This must stay above startUp. Members are initialised in the order of their declaration, and
  // getInstance() has to make its calls before takeCalls() collects them.
  ShareSDKSet& social = *ShareSDKSet::getInstance();
  const std::string startUp = takeCalls();
};

TEST_F(SocialLogin, TheSdkIsConfiguredOnceAndNoKeyIsShown) {
  EXPECT_EQ(startUp,
            "open ***|false\n"
            "setPlatformConfig 1|app_key=***|app_secret=***|redirect_uri=***\n"
            "setPlatformConfig 2|app_key=***|app_secret=***|redirect_uri=***\n"
            "setPlatformConfig 22|app_key=***|app_secret=***|redirect_uri=***\n"
            "setPlatformConfig 23|app_key=***|app_secret=***|redirect_uri=***\n"
            "setPlatformConfig 6|app_key=***|app_id=***|redirect_uri=***\n"
            "setPlatformConfig 24|app_id=***|redirect_uri=***");
  // The record shows only stars, but the SDK itself must have received the real values.
  EXPECT_EQ(host.socialSdk().appKey(), settings::socialAppKey);
  EXPECT_EQ(host.socialSdk().configurations().at(6),
            (engine::SocialSdk::Configuration{{"app_key", settings::qqAppKey},
                                              {"app_id", settings::qqAppId},
                                              {"redirect_uri", settings::socialRedirectUri}}));

  // Fetching the instance again must not configure the SDK a second time.
  ShareSDKSet::getInstance();
  EXPECT_EQ(takeCalls(), "");
}

TEST_F(SocialLogin, EachTypeTakesItsOwnRoad) {
  // An empty text means that the host is not called at all, as for a password login. QQ and WeiXin
  // log in through methods of the host, the others through the SDK with a platform number.
  const struct {
    LoginType type;
    std::string login, logout;
  } cases[] = {
      {LoginType::PasswordLogin, "", ""},
      {LoginType::Sina, "authorize 1", "authorize 1"},
      {LoginType::QQ, "QQLogin", "QQLogin"},
      {LoginType::WeiXin, "WXLogin", "authorize 6"},
      {LoginType::Weibo, "authorize 2", "authorize 2"},
      {LoginType{5}, "", ""},
  };
  for (const auto& [type, login, logout] : cases) {
    social.login(type);
    // Taking the calls here keeps those of the login out of the comparison for the logout.
    EXPECT_EQ(takeCalls(), login);
    social.logout(type);
    EXPECT_EQ(takeCalls(), logout);
  }
}

TEST_F(SocialLogin, ResultsAreToasted) {
  // The two handlers differ on a cancelled request: the authorisation stays silent, while the user
  // information reports a failure.
  const struct {
    State state;
    std::string authorisation, userInfo;
  } cases[] = {
      {State::Success, "ShowToast 授权成功", "ShowToast 授权成功"},
      {State::Failure, "ShowToast 授权失败", "ShowToast 授权失败"},
      {State::Cancelled, "", "ShowToast 授权失败"},
  };
  for (const auto& [state, authorisation, userInfo] : cases) {
    social.login(LoginType::Sina);
    // Drops the line of the login itself, so that only the toast of the result is left to compare.
    takeCalls();
    EXPECT_TRUE(host.socialSdk().deliver(state));
    EXPECT_EQ(takeCalls(), authorisation);

    // The values are text, a whole number, a fraction and an empty one. None of them may turn up
    // in the toast.
    ShareSDKSet::userInfoResultHandler(state, 1,
                                       {{"name", "小明"}, {"age", 7}, {"height", 1.2}, {"tags", {}}}, {});
    EXPECT_EQ(takeCalls(), userInfo);
  }
  // Each login accepts one result, and by now none is waiting.
  EXPECT_FALSE(host.socialSdk().deliver(State::Success));
}

TEST_F(SocialLogin, AWeChatAccountIsPostedLikeTheHostsAnswer) {
  std::string account;
  engine::EventListener listener;
  // The text is copied into a string, so the comparison does not depend on the pointer after the
  // event.
  listener.listen(events::kWeChatLogin, [&](const char* text) { account = text; });
  social.wxloginCallback("小明");
  EXPECT_EQ(account, "小明");
}

}  // namespace

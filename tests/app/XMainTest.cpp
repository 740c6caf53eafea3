/*
 * Drives XMain through automatic logins, login and profile replies, payment and closing, and looks
 * at the user records, toasts, shop requests and host calls that follow. AutomaticLogin writes the
 * saved login before it starts the app, since it is read at the launch. The AppController tests
 * work on a running app, and several hand a reply straight to login(), so that no request is
 * needed.
 */
#include "app/XMain.h"

#include "app/XLoadingLayer.h"
#include "net/XReadJson.h"
#include "store/AddressDataManager.h"
#include "tests/support/SceneTest.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

XMain& app() { return *XMain::getInstance(); }

// The members land in "data" beside a true state, which is where login() looks for them.
std::string loginReply(const std::string& members) { return R"({"data":{"state":true,)" + members + "}}"; }

class AutomaticLogin : public BeforeLaunch<SceneTest> {
 protected:
  // The file must be there before start(). autoLogin goes in without quotes and so becomes a JSON
  // true or false.
  void launchWith(const std::string& password, const std::string& autoLogin) {
    writeData("login.txt", std::string(R"({"UserName":")") + demo::kCustomerPhone + R"(","Password":")" +
                               password + R"(","AutoLogin":)" + autoLogin + "}");
    start();
    settle();
  }
};

TEST_F(AutomaticLogin, SignsTheCustomerInWithoutCoveringTheLaunchPicture) {
  // Holding the reply back lets the test look at the app while the login is still under way.
  holdReply("checklogin");
  launchWith(demo::kCustomerPassword, "true");
  EXPECT_FALSE(app().isLogin());
  EXPECT_FALSE(XLoadingLayer::getInstance()->isShowing());
  releaseReply("checklogin");
  EXPECT_TRUE(app().isLogin());
  EXPECT_NE(app().getUserIDInfo().uid, "");
  EXPECT_THAT(toasts(), IsEmpty());
}

TEST_F(AutomaticLogin, ARefusalIsShown) {
  launchWith("wrong", "true");
  EXPECT_FALSE(app().isLogin());
  // One toast with some text is enough, its wording is not checked.
  EXPECT_THAT(toasts(), ElementsAre(testing::Ne("")));
}

TEST_F(AutomaticLogin, SendsNothingWhenSwitchedOff) {
  launchWith(demo::kCustomerPassword, "false");
  EXPECT_THAT(shop.requests("checklogin"), IsEmpty());
}

using AppController = SceneTest;

TEST_F(AppController, TheNextRunLogsInWithTheSealedPassword) {
  signIn();
  app().setAutoLogin(true);
  EXPECT_TRUE(afterRestart("wait 0.5"));
  // The first request comes from signIn(), the second from the restarted run. As the second
  // carries the plain password, the stored form can be opened again.
  ASSERT_EQ(shop.requests("checklogin").size(), 2u);
  EXPECT_EQ(shop.requests("checklogin").back().field("password"), demo::kCustomerPassword);
}

TEST_F(AppController, ALoginFillsTheRecordsAndAProfileReplyKeepsTheBalance) {
  ASSERT_TRUE(app().login(loginReply(R"("uid":7,"com":"c","sex":"2","qq":"q","email":"e","headpic":"h",
      "truename":"t","username":"u","tel":"p","address":"a","money":"9.50")")));
  // login() returned true and filled the records, but that alone does not make isLogin() true.
  EXPECT_FALSE(app().isLogin());
  // The uid came as the number 7 and is kept as text, while the sex came as "2" and is kept as a
  // number.
  EXPECT_THAT(app().getUserIDInfo(), FieldsAre("7", "", "c"));
  EXPECT_THAT(app().getUserInfo(), FieldsAre(2, "q", "e", "t", "u", "p", "a", "h", "9.50"));

  rapidjson::Document data;
  EXPECT_TRUE(app().updateProfile(data.Parse(R"({"userinfo":{"qq":"new","money":"0"}})")));
  EXPECT_FALSE(app().updateProfile(data.Parse(R"({"qq":"beside it"})")));
  EXPECT_FALSE(app().updateProfile(data.Parse(R"({"userinfo":[]})")));
  // Fields that the profile reply lacks are emptied, not kept. Only the balance stays at 9.50,
  // although the reply said 0. The two refused replies, without a "userinfo" object, changed
  // nothing.
  EXPECT_THAT(app().getUserInfo(), FieldsAre(0, "new", "", "", "", "", "", "", "9.50"));
}

TEST_F(AppController, AFailedLoginLogsOutAndSaysWhy) {
  for (const char* reply : {"", R"({"data":{"state":false,"message":"不对"}})", R"({"state":true,"uid":"1"})",
                            R"({"state":true,"data":{}})"}) {
    // A failure logs the customer out, so each round sets the login data again.
    app().setLoginInfo("name", "password");
    EXPECT_FALSE(app().login(reply)) << reply;
    EXPECT_FALSE(app().isLogin()) << reply;
  }
  // Only two of the four replies are toasted: the empty one as a network error, the refusal with
  // its own message. The last two have no state inside "data" and fail silently.
  EXPECT_THAT(toasts(), ElementsAre("网络错误", "不对"));
}

TEST_F(AppController, OneCustomersAddressesAreNotOfferedToTheNext) {
  AddressDataManager& addresses = *AddressDataManager::getIntanse();
  app().login(loginReply(R"("uid":"1")"));
  addresses.addAddress({"5", "the first customer's door"});
  // The same uid again keeps the list, and only a different uid empties it.
  app().login(loginReply(R"("uid":"1")"));
  EXPECT_EQ(addresses.getAddressList().size(), 1u);
  app().login(loginReply(R"("uid":"2")"));
  EXPECT_TRUE(addresses.getAddressList().empty());
}

TEST_F(AppController, OnlyUnionPayGetsTheDescriptionAsItsSubject) {
  app().PayOrder("菜", "1.00", "cart-1", "url", 0);
  app().PayOrder("菜", "2.00", "cart-2", "url", 2);
  app().PayOrder("", "3.00", "cart-3", "url", 2);
  // The description becomes the subject only for type 2 and only if it is not empty. Otherwise the
  // subject is built from the cart number.
  EXPECT_THAT(hostCalls("PayOrder"),
              ElementsAre(Arguments{"Pelmora:cart-1", "花费", "1.00", "cart-1", "url", "0"},
                          Arguments{"菜", "花费", "2.00", "cart-2", "url", "2"},
                          Arguments{"Pelmora:cart-3", "花费", "3.00", "cart-3", "url", "2"}));
}

TEST_F(AppController, ClosingEmptiesOnlyTheTemporaryData) {
  writeData("Data/scratch", "x");
  writeData("Layer/picture", "x");
  // Both files were written in the same way, so the folder alone decides which one goes.
  app().closeApp();
  EXPECT_FALSE(hasData("Data/scratch"));
  EXPECT_TRUE(hasData("Layer/picture"));
}

}  // namespace

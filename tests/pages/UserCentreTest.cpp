/*
 * Checks the user centre for a guest and for a customer: which entries open, what the header shows
 * and what the pages behind it say. A table names each entry with a text of its page and whether
 * it needs a login, and the tests walk through it from the centre and return to it each time.
 * Other tests change the login or a store directly while another page is in front, then go back to
 * see the centre follow.
 */
#include "app/Pictures.h"
#include "app/XMain.h"
#include "pages/home/SelectOptionManagerLayer.h"
#include "pages/home/UserOptionManagerLayer.h"
#include "pages/user/LoginLayer.h"
#include "pages/user/UserMainLayer.h"
#include "store/PlaceDataManager.h"
#include "tests/pages/AccountTest.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

// One row of the user centre.
struct Entry {
  const char* caption;
  // A text to be found on the page that the entry opens; it may be the same as the caption.
  const char* opens;
  bool needsLogin;
};

constexpr Entry kEntries[] = {{"我的订单", "我的订单", true},  {"账户余额", "我的账户：", true},
                              {"我的收藏", "去结算", false},   {"个人资料", "真实姓名：", true},
                              {"活动公告", "活动", true},      {"分享APP", "扫描二维码", false},
                              {"帮助中心", "帮助中心", false}, {"自提点管理", "自提点", true},
                              {"客服热线", "客服热线", true},  {"设置", "缓存", false}};

class UserCentre : public AppTest {
 protected:
  void openCentre() { tap(pictures::kTabUser); }
  void expectOpens(const Entry& entry) {
    SCOPED_TRACE(entry.caption);
    tap(entry.caption);
    // Comes before the text check because a caption such as 我的订单 is on the centre itself and would
    // be found even if no page had opened.
    ASSERT_FALSE(front<UserMainLayer>());
    EXPECT_TRUE(shows(entry.opens));
    back();
    // A failed ASSERT ends only this helper; the calling loop goes on with the next entry.
    ASSERT_TRUE(front<UserMainLayer>());
  }
};

TEST_F(UserCentre, AGuestOpensOnlyTheEntriesThatNeedNoAccount) {
  openCentre();
  shot("user-centre-guest");
  for (const Entry& entry : kEntries) {
    if (!entry.needsLogin) {
      expectOpens(entry);
      continue;
    }
    tap(entry.caption);
    EXPECT_TRUE(finds("亲，您还没有登录哦")) << entry.caption;
    // The next taps need the centre in front, so a page opened by mistake ends the test here.
    ASSERT_TRUE(front<UserMainLayer>()) << entry.caption;
  }
}

TEST_F(UserCentre, ACustomerOpensEveryEntry) {
  signIn();
  openCentre();
  shot("user-centre");
  for (const Entry& entry : kEntries) expectOpens(entry);
  EXPECT_THAT(toasts(), IsEmpty());
}

TEST_F(UserCentre, ThePickUpEntrySkipsTheAreasOnceAPointIsChosen) {
  signIn();
  openCentre();
  tap("自提点管理");
  EXPECT_TRUE(front<UserOptionManagerLayer>());
  back();
  // Set directly in the store, as if a point had been picked; the entry then goes straight to the
  // second page.
  PlaceDataManager::getIntanse()->option = {"桂花路店", "11"};
  tap("自提点管理");
  EXPECT_TRUE(front<SelectOptionManagerLayer>());
}

TEST_F(UserCentre, TheHeaderFollowsTheLoginOnEachReturn) {
  openCentre();
  tap(pictures::kSignInButton);
  ASSERT_TRUE(front<LoginLayer>());
  signIn();
  // 66 characters, too long for the header. Were it not cut or fitted, a text would start left of
  // the screen, which the check of the left edges would catch.
  const std::string longName = "qq" + std::string(64, 'W');
  XMain::getInstance()->setLoginInfo(longName, "secret");
  back();
  EXPECT_THAT(matches(pictures::kSignInButton), IsEmpty());
  for (const driver::Item& item : driver::shownItems()) EXPECT_GE(item.frame.left(), 0) << item.text;
  EXPECT_TRUE(shows("qqWWW"));

  tap("分享APP");
  // The login ends while the share page covers the centre, so the header can only be right if it
  // is renewed on the return.
  XMain::getInstance()->quitSystem();
  back();
  EXPECT_FALSE(shows("qqWWW"));
  EXPECT_EQ(matches(pictures::kSignInButton).size(), 1u);
}

TEST_F(UserCentre, TheSpareCallbacksAskForALoginAndOpenTheRegistration) {
  openCentre();
  // Called directly with no sender, so the callbacks must do without one.
  front<UserMainLayer>()->menuSelectHeaderClickCallback(nullptr, XTouchType::Tap);
  EXPECT_EQ(lastToast(), "请先登录");
  front<UserMainLayer>()->menuRegisterClickCallback(nullptr, XTouchType::Tap);
  settle();
  EXPECT_TRUE(shows("注册协议"));
}

TEST_F(UserCentre, AGuestSharesTheAppFromTheHeaderAndFromTheSharePage) {
  openCentre();
  tap(pictures::kShareApp);
  tap("分享APP");
  shot("share");
  tap(pictures::kShareButton);
  const auto shares = hostCalls("showShareMenu");
  // One call from the header's button and one from the share page; the entry that opens the page
  // does not share by itself.
  ASSERT_EQ(shares.size(), 2u);
  for (const Arguments& share : shares) EXPECT_THAT(share.at(1), HasSubstr("PelmoraAPP"));
}

TEST_F(UserCentre, TheBalancePageShowsTheHeldAmountAndTheWholeNotice) {
  signIn();
  openCentre();
  tap("账户余额");
  shot("balance");
  // The notice is wrapped into two texts, and both must be there for it to be whole.
  EXPECT_THAT(shownTexts(), testing::IsSupersetOf({"200.00元", "此账户只针对退货款，不能提现，不能充值，只",
                                                   "能用以购买物品使用"}));
  back();
  // An empty amount is shown as 0元 and not as a bare unit.
  XMain::getInstance()->getUserInfo().money.clear();
  tap("账户余额");
  EXPECT_THAT(shownTexts(), Contains("0元"));
}

using UserCentreBeforeLaunch = BeforeLaunch<AccountTest>;

TEST_F(UserCentreBeforeLaunch, ARememberedLoginAnsweredAfterItOpenedShowsTheCustomer) {
  launchAnsweringTheRememberedLoginLater();
  // The login is still unanswered, so the centre first appears as for a guest.
  EXPECT_EQ(matches(pictures::kSignInButton).size(), 1u);
  releaseReply("checklogin");
  // The header changes with the reply itself; no page was opened or left in between.
  EXPECT_THAT(matches(pictures::kSignInButton), IsEmpty());
  EXPECT_TRUE(shows(demo::kCustomerPhone));
  tap("账户余额");
  EXPECT_TRUE(shows("200.00元"));
}

}  // namespace

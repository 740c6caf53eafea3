/*
 * Tests the bridge against the desktop host in both directions. Calls made on the bridge must
 * reach the host as lines of text, which BridgeTest collects, and answers given to the host must
 * come back through callbacks or events, which hear() gathers in heard in their order of arrival.
 * Toasts age only when a test calls advance(), so no test has to wait.
 */
#include "app/Events.h"
#include "platform/engine/Http.h"
#include "platform/engine/Jni.h"
#include "tests/bridge/BridgeTest.h"
#include "tests/bridge/HostContract.h"

namespace {

using Question = desktop::Host::Question;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;

class DesktopHost : public BridgeTest {
 protected:
  // The callback keeps a pointer to the fixture and its own copy of the name.
  SystemJNI::TextCallback hear(const std::string& who) {
    return [this, who](const std::string& text) { heard.push_back(who + " " + text); };
  }
  // Picked pictures are stored in the Data folder under the name the caller asked for.
  std::string picked(const std::string& name) const { return folder / ("Data/" + name); }

  std::vector<std::string> heard;
};

TEST_F(DesktopHost, AnswersEveryMethodAndKeepsNoReference) {
  for (const auto& [make, line] : hostContract()) {
    make(bridge);
    EXPECT_EQ(takeCalls(), line);
  }
  // The contract ends with openImages, so a question is still open. It is answered before the
  // references are counted, because a waiting callback could hold one.
  EXPECT_TRUE(host.answer("apple.jpg"));
  EXPECT_EQ(static_cast<desktop::InProcessJni*>(engine::jni::currentEnv())->liveReferences(), 0u);
}

TEST_F(DesktopHost, SkipsWhatItLacks) {
  // A number where ShowToast takes text, and then a class the host does not have: neither call is
  // written down.
  engine::jni::callStatic("com/pelmora/AppActivity", "ShowToast", 7);
  engine::jni::callStatic("com/pelmora/Other", "endCall");
  // With a view set, the height of 0 below can only come from the missing environment.
  engine::director().setView({"window", {720, 1280}});
  engine::jni::setCurrentEnv(nullptr);
  XToast::show("没有人看到");
  EXPECT_EQ(bridge.getPosY(), 0);
  EXPECT_EQ(takeCalls(), "");
}

TEST_F(DesktopHost, TheStatusBarIsFortyUnitsAtEveryWidth) {
  EXPECT_EQ(bridge.getPosY(), 0) << "without a view";
  engine::director().setView({"window", {540, 960}});
  EXPECT_EQ(bridge.getPosY(), 40) << "without a design width";

  engine::director().setDesignWidth(720);
  // 40 units of a 720 wide design are 40 * 540 / 720 = 30 pixels at width 540 and 60 at 1080. The
  // height of the window plays no part, as the last two sizes show.
  for (const auto& [pixels, barPixels] :
       {std::pair{engine::Size{720, 1280}, 40}, {{540, 960}, 30}, {{1080, 1920}, 60}, {{1080, 2340}, 60}}) {
    engine::director().setView({"window", pixels});
    EXPECT_EQ(host.statusBarHeight(), barPixels);
    EXPECT_EQ(bridge.getPosY(), 40) << pixels.width;
  }

  bridge.setNavigation({90, 181, 40, 200});
  EXPECT_EQ(host.statusBarColor(), (engine::Color{90, 181, 40, 200}));
}

TEST_F(DesktopHost, ANewToastReplacesTheOldOneAndStaysItsFullTime) {
  XToast::show("第一");
  host.advance(1.5f);
  XToast::show("第二");
  const unsigned shown = host.revision();
  // Three seconds after the first toast its time is over, but that must not take the second one
  // away.
  host.advance(1.5f);
  EXPECT_EQ(host.toast(), "第二");
  // The revision changes only when there is something new to show, so it stands still while the
  // toast stays.
  EXPECT_EQ(host.revision(), shown);

  host.advance(1);
  EXPECT_EQ(host.toast(), "");
  EXPECT_NE(host.revision(), shown);
}

TEST_F(DesktopHost, APickedPictureReachesOnlyTheLatestCallerAndOnlyOnce) {
  bridge.openImages("1.png", hear("first"), 120, 120);
  // The second request replaces the first caller. Its "../" is dropped, so the picture still lands
  // in Data.
  bridge.openImages("../2.png", hear("second"), 320, 240);
  EXPECT_EQ(host.question(), Question::Picture);

  EXPECT_TRUE(host.answer("苹果🍎.jpg"));
  EXPECT_FALSE(host.answer("again.jpg"));
  // The callback was used up by the answer, so calling the bridge directly reaches nobody.
  bridge.selectImageCallBakc("again.jpg");
  EXPECT_THAT(heard, ElementsAre("second " + picked("2.png")));
  EXPECT_EQ(engine::files().read(picked("2.png"), engine::kLargestBody), "苹果🍎.jpg 320x240");
}

TEST_F(DesktopHost, ACallbackMayAskForTheNextPicture) {
  // The callback sets a new one while it is running. If the bridge cleared its own only
  // afterwards, the new one would be lost and pear.jpg would reach nobody.
  bridge.openImages(
      "1.png", [&](const std::string&) { bridge.openImages("2.png", hear("next"), 120, 120); }, 120, 120);
  host.answer("apple.jpg");
  host.answer("pear.jpg");
  EXPECT_THAT(heard, ElementsAre("next " + picked("2.png")));
}

TEST_F(DesktopHost, AFileThatIsNoPictureIsRefusedWithAToast) {
  bridge.openImages("1.png", hear("picture"), 120, 120);
  // fitPicture() takes only names ending in .jpg. After a refusal the caller hears nothing.
  EXPECT_FALSE(host.answer("notes.txt"));
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_THAT(host.toast(), HasSubstr("无法使用"));
}

TEST_F(DesktopHost, AnAccountIsPostedForItsOwnPlatformUnlessTheCustomerBacksOut) {
  engine::EventListener qq, weChat;
  qq.listen(events::kQQLogin, hear("qq"));
  weChat.listen(events::kWeChatLogin, hear("wechat"));

  bridge.QQLogin();
  host.answer("企鹅🐧");
  bridge.WXLogin();
  host.answer("wx-1");
  bridge.QQLogin();
  // An empty answer closes the question without posting an account, just as dismissing it does.
  host.answer("");
  bridge.WXLogin();
  host.dismiss();
  // No question is open any more, so the answer is turned down.
  EXPECT_FALSE(host.answer("too late"));
  EXPECT_THAT(heard, ElementsAre("qq 企鹅🐧", "wechat wx-1"));
}

TEST_F(DesktopHost, NoticesSayWhatWasHandedOverAndThatNothingWasPaid) {
  bridge.CallPhone("400-123");
  EXPECT_THAT(host.notice().value().lines, IsSupersetOf({"号码：400-123"}));

  // This notice takes the place of the first one, which was never closed. The notify address is
  // handed over but not shown.
  bridge.PayOrder("Pelmora:cart-7", "花费", "12.50", "cart-7", "http://shop/notify", 1);
  EXPECT_THAT(host.notice().value().lines,
              ElementsAre("方式：微信支付", "金额：¥12.50", "名称：Pelmora:cart-7", "单号：cart-7",
                          HasSubstr("尚未扣款")));
  host.closeNotice();
  EXPECT_FALSE(host.notice());
}

}  // namespace

/*
 * Follows a share from ShareSDKSet to the host's menu and back. The frame is first saved as
 * uplode.jpg, then the menu opens with a JSON text that names this file, and the outcome the SDK
 * delivers later is shown as a toast. share() waits for the menu by letting the scene settle. The
 * Capture tests load the saved picture into the scene again to compare it with the frame.
 */
#include "app/Settings.h"
#include "bridge/ShareSDKSet.h"
#include "platform/desktop/Host.h"
#include "platform/engine/Layer.h"
#include "platform/engine/Sprite.h"
#include "tests/support/SceneTest.h"

namespace {

using State = engine::SocialSdk::State;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Share : public SceneTest {
 public:
  using SceneTest::SceneTest;

 protected:
  // shareActivity() only starts the work. Without settle() the menu would not be open yet.
  void share(const std::string& text) {
    ShareSDKSet::getInstance()->shareActivity(text);
    settle();
  }
  desktop::Host& host() { return runtime().host(); }
  std::string capturePath() const { return dataFolder / "uplode.jpg"; }
};

TEST_F(Share, OpensTheMenuWithTheContentAndClaimsNoSuccess) {
  share("“红富士” \"苹果\"🍎");

  const std::string link = settings::shareLandingUrl;
  // In a raw string the backslash before a quote is kept, so straight quotes are expected in
  // escaped form, while curly quotes and the emoji pass unchanged. The notice below shows the
  // title without the backslashes.
  const std::string content = R"({"text":"Pelmora","title":"Pelmora“红富士” \"苹果\"🍎","titleUrl":")" + link +
                              R"(","imagePath":")" + capturePath() + R"(","imageUrl":")" + link +
                              R"(","url":")" + link + R"(","comment":"Pelmora","type":"2","siteUrl":")" +
                              link + R"(","site":"Pelmora"})";
  EXPECT_THAT(hostCalls("showShareMenu"), ElementsAre(Arguments{"all", content, "100", "100", "4"}));
  EXPECT_THAT(host().notice().value().lines, ElementsAre("标题：Pelmora“红富士” \"苹果\"🍎", "链接：" + link,
                                                         "图片：" + capturePath(), HasSubstr("尚未发布")));
  // An open menu is not yet a result, so nothing may be toasted.
  EXPECT_THAT(toasts(), IsEmpty());
  shot("share-notice");
}

TEST_F(Share, TwoSharesInOneFrameBothCarryTheLaterText) {
  ShareSDKSet::getInstance()->shareActivity("苹果");
  // Nothing reaches the host before the next frame. By then the second text has replaced the first
  // for both menus.
  EXPECT_THAT(hostCalls("showShareMenu"), IsEmpty());
  share("APP");
  const auto later = testing::Contains(HasSubstr(R"("title":"PelmoraAPP")"));
  EXPECT_THAT(hostCalls("showShareMenu"), ElementsAre(later, later));
}

TEST_F(Share, AFailedSaveIsReportedButTheMenuStillOpens) {
  // A file below this path turns uplode.jpg into a folder, so no picture can be saved under that
  // name.
  writeData("uplode.jpg/in-the-way", "");
  // Starting empty tells a callback that never ran from one that reported false.
  std::optional<bool> result;
  ShareSDKSet::getInstance()->captureScreen([&](bool saved, const std::string&) { result = saved; },
                                            "uplode.jpg");
  settle();
  EXPECT_EQ(result, false);

  share("APP");
  EXPECT_EQ(hostCalls("showShareMenu").size(), 1u);
}

TEST_F(Share, ResultsAreToasted) {
  // State{0} is none of the named results. It is delivered like the others but gives no toast,
  // hence three toasts for four rounds.
  for (const State state : {State::Success, State::Failure, State::Cancelled, State{0}}) {
    share("APP");
    EXPECT_TRUE(host().socialSdk().deliver(state));
  }
  EXPECT_THAT(toasts(), ElementsAre("分享成功", "分享失败", "取消"));
}

class Capture : public Share, public testing::WithParamInterface<engine::Size> {
 public:
  Capture() : Share(GetParam()) {}
};

TEST_P(Capture, IsExactlyTheFrameAndUpright) {
  const engine::Size size = engine::sceneSize();
  const engine::Vec2 nearTopRight{size.width - 50, size.height - 150};
  // A black square of 100 by 100 units with its middle at nearTopRight, the point that is read
  // back below.
  show(engine::ColorLayer::create({0, 0, 0}, {100, 100}), nearTopRight - engine::Vec2{50, 50});
  share("APP");
  // The notice is closed so that it does not cover the scene when colours are read.
  host().closeNotice();

  scene()->removeAllChildren();
  engine::Sprite* picture = engine::Sprite::create(capturePath());
  ASSERT_EQ(picture->getContentSize(), GetParam());
  // The picture is measured in pixels and the scene in units, so it is scaled to fill the width
  // again.
  picture->setScale(size.width / picture->width());
  show(picture, size.centre());
  // The point must be dark and its mirror image near the bottom light. An upside down picture
  // would swap the two.
  EXPECT_LT(runtime().colorAt(nearTopRight).r, 20);
  EXPECT_GT(runtime().colorAt({nearTopRight.x, size.height - nearTopRight.y}).r, 235);
}

// The odd height of 961 would reveal a row lost by rounding.
INSTANTIATE_TEST_SUITE_P(Screens, Capture, testing::Values(engine::Size{540, 961}, engine::Size{1080, 1920}));

}  // namespace

/*
 * Checks the row of pictures that a user picks, removes or only looks at. Pictures come either as
 * a list of addresses or one by one, through the add button and an answer from the host's picker.
 * The tests compare the strip's list with the colours seen at its slots, so the data and the
 * display must agree.
 */
#include "app/Pictures.h"
#include "platform/desktop/Host.h"
#include "tests/widgets/KitTest.h"
#include "widgets/XImageScrollView.h"

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

namespace {

class PictureStrip : public KitTest {
 protected:
  const std::vector<Color> kColors{theme::kOrange, theme::kYellow, theme::kInk};

  void showStrip(const std::vector<std::string>& urls) {
    strip = engine::make<XImageScrollView>();
    EXPECT_THAT(strip->getImageList(), IsEmpty());
    if (!urls.empty()) strip->setImageList(urls);
    show(strip, {0, 600});
  }

  // Centres lie 128 apart from 74 on: slot 2 is at 330.
  static Vec2 slot(int index) { return {74 + 128 * static_cast<float>(index), 654}; }

  // The pause runs between the first release and the second press. The default of 0.3 seconds
  // counts as a double tap, 0.6 does not.
  void tapTwice(int first, int second, float pause = 0.3f) {
    fingerDown(slot(first));
    fingerUp(slot(first));
    runClock(pause);
    tapAt(slot(second));
    settle();
  }

  XImageScrollView* strip = nullptr;
};

TEST_F(PictureStrip, PickedPicturesJoinTheRowBeforeTheAddButton) {
  showStrip({});
  // The second answer names no file, as when nothing is picked. It adds no picture but uses up its
  // number, so the list holds 1.png and 3.png.
  for (const std::string& file :
       {plainPictureFile("a.png", theme::kGreen), std::string(), plainPictureFile("b.png", theme::kRed)}) {
    tap(pictures::kAddPicture);
    runtime().host().answer(file);
    settle();
  }
  shot("kit-picture-strip");
  EXPECT_EQ(hostCalls("openImages").back(), (Arguments{"3.png", "320", "240"}));
  EXPECT_THAT(strip->getImageList(), ElementsAre(EndsWith("1.png"), EndsWith("3.png")));
  EXPECT_EQ(colorAt(slot(0)), theme::kGreen);
  EXPECT_EQ(colorAt(slot(1)), theme::kRed);
  EXPECT_EQ(match(pictures::kAddPicture).frame.centre(), slot(2));
}

TEST_F(PictureStrip, OnlyAQuickDoubleTapOnOnePictureRemovesIt) {
  const std::vector<std::string> urls = plainPictureUrls(kColors);
  // One address comes twice, to show that removal goes by place. Without slot 0 the row is 1, 2,
  // 1; a double tap on slot 2 then takes the last and leaves the earlier copy.
  showStrip({urls[0], urls[1], urls[2], urls[1]});
  tapTwice(0, 0, 0.6f);
  tapTwice(0, 1);
  EXPECT_EQ(strip->getImageList().size(), 4u);

  tapTwice(0, 0);
  tapTwice(2, 2);
  EXPECT_THAT(strip->getImageList(), ElementsAre(urls[1], urls[2]));
  EXPECT_EQ(colorAt(slot(0)), kColors[1]);
  EXPECT_EQ(match(pictures::kAddPicture).frame.centre(), slot(2));
}

TEST_F(PictureStrip, ASecondListReplacesTheFirstAndOnlyDisplays) {
  const std::vector<std::string> urls = plainPictureUrls(kColors);
  showStrip(urls);
  strip->setImageList({urls[2]});
  strip->setMenuTouchEnable(false);
  tapTwice(0, 0);
  EXPECT_THAT(strip->getImageList(), ElementsAre(urls[2]));
  EXPECT_EQ(colorAt(slot(0)), kColors[2]);
  // The one picture is all that is left to touch: the add button has gone.
  EXPECT_EQ(driver::shownItems().size(), 1u);
}

TEST_F(PictureStrip, ALongRowScrollsToItsAddButton) {
  showStrip(plainPictureUrls(std::vector(7, theme::kOrange)));
  // Slot 7 is at 970, beyond the 720 wide scene. The pull asks for more than the row has left, and
  // the row comes to rest with the button's right edge at 720.
  EXPECT_EQ(match(pictures::kAddPicture).frame.centre(), slot(7));
  pull(slot(4), {-500, 0});
  wait(1);
  EXPECT_EQ(match(pictures::kAddPicture).frame.right(), 720);
}

TEST_F(PictureStrip, ThePickersAnswerNeverReachesAStripThatIsGone) {
  showStrip({});
  tap(pictures::kAddPicture);
  // This keeps the strip in memory after it has left the scene, so that its list can still be read
  // once the late answer has come.
  const auto keptAlive = strip->shared_from_this();
  strip->removeFromParent();
  answer(plainPictureFile("a.png", theme::kGreen));
  EXPECT_THAT(strip->getImageList(), IsEmpty());
}

TEST_F(PictureStrip, MakesASpriteOnlyOfBytesThatAreAPicture) {
  plainPictureFile("a.png", theme::kGreen);
  EXPECT_EQ(XSelectImageView::getSpriteByData(readData("a.png"))->getContentSize(), (Size{40, 30}));
  EXPECT_EQ(XSelectImageView::getSpriteByData("rubbish"), nullptr);
}

}  // namespace

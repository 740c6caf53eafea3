/*
 * Drives a scroll view with fingers and the wheel, and checks both where its content ends up and
 * what its delegate is told. The fixture is itself the delegate and gathers the reports in order,
 * while the offset is read from the list. Content much taller than the window leaves room for
 * coasting, and each test starts at the top end.
 */
#include "platform/engine/ScrollView.h"

#include "platform/engine/Director.h"
#include "tests/engine/Probe.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Color kContent{0, 0, 255};
constexpr Rect kWindow{{0, 200}, {720, 800}};
constexpr float kContentHeight = 5000;
// This is 800 - 5000 = -4200, the offset at which the content's top edge meets the window's.
// Offsets grow as the content moves up, and 0 is the bottom end.
constexpr float kAtTop = kWindow.size.height - kContentHeight;

class Scrolling : public ProbeTest, public ScrollViewDelegate {
 protected:
  void SetUp() override {
    ProbeTest::SetUp();
    list = ScrollView::create(kWindow.size);
    list->setContainer(ColorLayer::create(kContent, {720, kContentHeight}));
    list->setOffset({0, kAtTop});
    list->setDelegate(this);
    show(list, kWindow.origin);
  }

  void scrollViewDidScroll(ScrollView*) override { report("scrolled"); }
  void scrollViewWillScrollEnd(ScrollView*) override { report("released"); }
  void scrollViewDidScrollEnd(ScrollView*) override { report("stopped"); }
  void scrollViewDidZoom(ScrollView*) override { report("zoomed"); }

  // A run of equal reports is written down once.
  void report(const std::string& what) {
    if (reports.empty() || reports.back() != what) reports.push_back(what);
    // Removes the list in the middle of its own callback, the hardest moment for it. The list
    // pointer must not be used once that frame is over.
    if (what == removeAt) list->removeFromParent();
  }
  float offset() const { return list->getOffset().y; }
  void flickUp() { drag({360, 300}, {360, 600}, 0.1f); }

  ScrollView* list = nullptr;
  Journal reports;
  std::string removeAt;
};

TEST_F(Scrolling, ClipsItsContentAndIgnoresTouchesOutsideItsWindow) {
  // Two units inside the lower edge the content shows, and two units below it the white scene
  // does.
  EXPECT_EQ(runtime().colorAt({360, kWindow.bottom() + 2}), kContent);
  EXPECT_EQ(runtime().colorAt({360, kWindow.bottom() - 2}), kWhite);
  drag({360, 100}, {360, 600});
  EXPECT_THAT(reports, IsEmpty());
}

TEST_F(Scrolling, FollowsTheFingerAndSharesItWithWhatLiesBehind) {
  addProbe("swipe", nullptr, -1)->listenForTouches(TouchMode::Share);
  fingerDown({360, 300});
  fingerMove({400, 550});
  // Resting before the release leaves no speed to coast with, so the offset is exactly the
  // finger's 250 upwards. The 40 sideways are ignored.
  runClock(0.5f);
  fingerUp({400, 550});
  settle();

  EXPECT_EQ(list->getOffset(), (Vec2{0, kAtTop + 250}));
  EXPECT_THAT(reports, ElementsAre("scrolled", "released", "stopped"));
  EXPECT_THAT(takeJournal(), ElementsAre("swipe began", "swipe moved", "swipe ended"));
}

TEST_F(Scrolling, CoastsAfterAFlickAndComesToRest) {
  flickUp();
  wait(3);
  // The finger accounts for 300, so the rest must come from coasting.
  EXPECT_GT(offset(), kAtTop + 600);
  EXPECT_FALSE(list->isMoving());
  EXPECT_THAT(reports, ElementsAre("scrolled", "released", "scrolled", "stopped"));
}

TEST_F(Scrolling, ATouchStopsTheCoastingAndATapReportsOnlyAStop) {
  flickUp();
  reports.clear();
  fingerDown({360, 600});
  const float caught = offset();
  // The catching touch reports a stop but no release.
  EXPECT_THAT(std::exchange(reports, {}), ElementsAre("stopped"));
  // Two units are too little to count as a drag: the offset stays put and neither "scrolled" nor
  // "released" is reported.
  fingerMove({362, 602});
  fingerUp({362, 602});
  settle();
  EXPECT_THAT(reports, ElementsAre("stopped"));
  EXPECT_EQ(offset(), caught);
}

TEST_F(Scrolling, StretchesPastAnEndAndReportsTheStopBeforeItBouncesBack) {
  fingerDown({360, 900});
  fingerMove({360, 700});
  // Past the end the content follows at half the finger's pace: 200 down gives 100. The stop is
  // reported on release, and the way back then counts as new scrolling.
  EXPECT_EQ(offset(), kAtTop - 100);
  fingerUp({360, 700});
  wait(1);
  EXPECT_EQ(offset(), kAtTop);
  EXPECT_THAT(reports, ElementsAre("scrolled", "released", "stopped", "scrolled"));
}

TEST_F(Scrolling, TheWheelStopsAtTheEndAndOnlyAFurtherTurnPullsPastIt) {
  // A turn of 10000 exceeds the 4200 there are, so it is cut off at 0. Only a turn that starts at
  // the end may stretch the content.
  director().input().wheel(kWindow.centre(), 2 * kContentHeight);
  EXPECT_EQ(offset(), 0);
  director().input().wheel(kWindow.centre(), 120);
  EXPECT_GT(offset(), 0);
  wait(1);
  EXPECT_EQ(offset(), 0);
  EXPECT_THAT(reports, ElementsAre("scrolled", "released", "stopped", "scrolled"));
}

TEST_F(Scrolling, ReportsNothingOnceItsDelegateHasRemovedIt) {
  // Without the removal the flick would go on to "scrolled" and "stopped", as in the coasting
  // test.
  removeAt = "released";
  flickUp();
  EXPECT_THAT(reports, ElementsAre("scrolled", "released"));
}

TEST_F(Scrolling, StillWorksWhenItsContainerIsTakenAway) {
  list->getContainer()->removeFromParent();
  flickUp();
  EXPECT_GT(offset(), kAtTop);

  list->removeAllChildren();
  flickUp();
  // The list has put a container back by itself, and only one.
  EXPECT_THAT(list->getChildren(), ElementsAre(list->getContainer()));
}

}  // namespace

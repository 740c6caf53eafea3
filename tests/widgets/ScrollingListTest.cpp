#include "tests/support/SceneTest.h"
#include "widgets/Layout.h"
#include "widgets/XScrollView.h"

namespace {

constexpr auto kFooter = "正在拼命加载...";

// A window 600 high, from y 300 to 900, onto content 1000 high.
class ScrollingList : public SceneTest {
 protected:
  void SetUp() override {
    launch();
    list = XScrollView::create({720, 600});
    content = ui::box({720, 1000});
    list->addSpriteNames(content);
    list->setLoadNewListener([this] { ++loads; });
    show(list, {0, 300});
  }
  void pullUp(float distance) {
    fingerDown({360, 400});
    fingerMove({360, 400 + distance});
    fingerUp({360, 400 + distance});
  }
  void resizeContent(float height) { content->setContentSize({720, height}); }

  XScrollView* list = nullptr;
  XLayer* content = nullptr;
  int loads = 0;
};

TEST_F(ScrollingList, KeepsItsRowsInPlaceWhenTheContentIsResized) {
  EXPECT_EQ(list->getScrollPostion(), -400);
  list->setScrollPostion(-100);
  EXPECT_EQ(content->getBoundingBox(), (Rect{{0, 100}, {720, 600}}));
  const std::pair<float, float> heightAndOffset[] = {{1200, -300}, {800, 0}, {250, 350}, {900, -300}};
  for (const auto& [height, offset] : heightAndOffset) {
    resizeContent(height);
    EXPECT_EQ(list->getScrollPostion(), offset) << height;
  }
  content->add(ui::row())->setContentSize({720, 5000});
  EXPECT_EQ(list->getScrollPostion(), -300);
}

TEST_F(ScrollingList, AsksForMoreOnlyWhenReleasedPastItsEnd) {
  pullUp(400);
  settle();
  EXPECT_EQ(loads, 0);

  pullUp(200);
  pullUp(20);
  EXPECT_EQ(loads, 2);
  EXPECT_EQ(matches(kFooter).size(), 1u);
  wait(1);
  EXPECT_EQ(list->getScrollPostion(), 0);
  EXPECT_FALSE(shows(kFooter));
}

TEST_F(ScrollingList, ContentThatFitsCannotBeDragged) {
  resizeContent(600);
  pullUp(300);
  EXPECT_EQ(list->getScrollPostion(), 0);
  EXPECT_EQ(loads, 0);
}

TEST_F(ScrollingList, SurvivesItsContentBeingEmptiedUnderTheFooter) {
  pullUp(600);
  list->clearScrollView();
  wait(1);
  pullUp(200);
  EXPECT_TRUE(shows(kFooter));
}

TEST_F(ScrollingList, AButtonTakesTouchesOnlyInsideTheWindowAndWhileUncovered) {
  int taps = 0;
  content->add(
      ui::button(ui::box({720, 1000}), [&](XMenuNode*, XTouchType type) { taps += type == XTouchType::Tap; }),
      content->centre());
  tapAt({360, 200});
  EXPECT_EQ(taps, 0);
  list->XOnExit();
  tapAt({360, 400});
  EXPECT_EQ(taps, 0);
  list->XOnEnter();
  tapAt({360, 400});
  EXPECT_EQ(taps, 1);
  list->setTouchEnable(false);
  tapAt({360, 400});
  EXPECT_EQ(taps, 1);
}

TEST_F(ScrollingList, StacksSeveralLayersFromTheFirstAtTheTop) {
  XLayer* first = ui::row(100);
  XLayer* second = ui::row(200);
  list->addSpriteNames({first, second});
  EXPECT_EQ(first->sceneFrame().top(), 900);
  EXPECT_EQ(second->sceneFrame().top(), 800);
}

}  // namespace

/*
 * Drives the menu buttons with simulated fingers and checks what their listener hears and which
 * look they show. The fixture puts a button on an empty scene, and its shared listener appends
 * every touch type to one list. That list grows over a whole test, so later counts include earlier
 * strokes, and it does not tell which button spoke.
 */
#include "app/Pictures.h"
#include "tests/support/SceneTest.h"
#include "widgets/Layout.h"
#include "widgets/XMenuLabel.h"
#include "widgets/XMenuMulLayer.h"
#include "widgets/XMenuMulSprite.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum XTouchType;

class Buttons : public SceneTest {
 protected:
  static constexpr Vec2 kHere{300, 600};
  static constexpr Vec2 kElsewhere{300, 200};

  XMenuNode* plainButton(Vec2 position = kHere) {
    return show(ui::button(ui::box({300, 100}), record), position);
  }
  XMenuNode* twoLookButton() {
    const auto look = [](bool chosen) { return ui::label(chosen ? "选中" : "平常", 40); };
    return show(ui::choiceButton(look, record), kHere);
  }
  // The offsets count from kHere, not from the point before, and the last one is also where the
  // finger lifts. The list must not be empty, or there is no last point to step back to.
  void stroke(std::initializer_list<Vec2> points) {
    fingerDown(kHere);
    for (const Vec2 offset : points) fingerMove(kHere + offset);
    fingerUp(kHere + *std::prev(points.end()));
  }
  long taps() const { return std::ranges::count(heard, Tap); }

  std::vector<XTouchType> heard;
  XMenuListener record = [this](XMenuNode*, XTouchType type) { heard.push_back(type); };
};

TEST_F(Buttons, ATapEndsInsideAndNeverStraysMoreThanAHundredUnits) {
  plainButton();
  // The box reaches 150 to each side and 50 up and down. A stroke of 100 to the side is still a
  // tap; 100.1 is not, even though the finger comes back; 60 up is within the hundred but ends
  // outside the box.
  stroke({{100, 0}});
  EXPECT_THAT(heard, ElementsAre(Began, Moved, Tap));
  stroke({{100.1f, 0}, {0, 0}});
  stroke({{0, 60}});
  EXPECT_EQ(taps(), 1);

  fingerDown(kHere);
  engine::director().input().cancelTouches();
  EXPECT_EQ(heard.back(), Cancelled);
}

TEST_F(Buttons, OnlyOneButtonHoldsATouchAndItLetsGoWhenItLeaves) {
  XMenuNode* held = plainButton();
  plainButton(kElsewhere);
  fingerDown(kHere, 0);
  // The second finger is not heard at all while the first button holds its touch.
  fingerDown(kElsewhere, 1);
  fingerUp(kElsewhere, 1);
  EXPECT_THAT(heard, ElementsAre(Began));

  // Removing the holder frees the touch: the other button now hears Began and Tap, and lifting
  // finger 0 adds nothing.
  held->removeFromParent();
  fingerDown(kElsewhere, 1);
  fingerUp(kElsewhere, 1);
  fingerUp(kHere, 0);
  EXPECT_THAT(heard, ElementsAre(Began, Began, Tap));
}

TEST_F(Buttons, AScaledButtonIsTouchedWhereItShows) {
  XMenuNode* button = plainButton();
  // Half of 300 leaves 75 to each side, so 100 misses; twice 100 gives 100 up and down, so 90
  // hits.
  button->setNodeScaleX(0.5f);
  button->setNodeScaleY(2);
  tapAt(kHere + Vec2{100, 0});
  EXPECT_EQ(taps(), 0);
  tapAt(kHere + Vec2{0, 90});
  EXPECT_EQ(taps(), 1);
}

TEST_F(Buttons, DisabledAndHiddenButtonsTakeNoTouch) {
  XLayer* parent = show(XLayer::create());
  XMenuNode* button = parent->add(ui::button(ui::box({300, 100}), record), kHere);
  button->setEnabled(false);
  tapAt(kHere);
  // Enabled again, so that only the hidden parent can stop the second tap.
  button->setEnabled(true);
  parent->setVisible(false);
  tapAt(kHere);
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Buttons, CoveringNeverChangesWhatAButtonWasSetTo) {
  XMenuNode* button = twoLookButton();
  // Covers do not add up: one enter undoes two exits.
  button->XOnExit();
  button->XOnExit();
  EXPECT_FALSE(button->isEnabled());
  button->XOnEnter();
  EXPECT_TRUE(shows("平常"));

  button->setEnabled(false);
  // An enter lifts only the cover, so a button that was disabled by itself keeps its disabled
  // look, which here is the chosen one.
  button->XOnEnter();
  EXPECT_TRUE(shows("选中"));

  button->XOnExit();
  // Enabling under a cover is remembered, but shows only after the next enter.
  button->setEnabled(true);
  EXPECT_FALSE(button->isEnabled());
  button->XOnEnter();
  tapAt(kHere);
  EXPECT_EQ(taps(), 1);
}

TEST_F(Buttons, APressShowsThePressedLookOrElseEnlargesTheContent) {
  twoLookButton();
  fingerDown(kHere);
  EXPECT_THAT(shownTexts(), ElementsAre("选中"));
  fingerUp(kHere);
  EXPECT_THAT(shownTexts(), ElementsAre("平常"));

  // This label is given no second look, so its content grows by a tenth instead.
  show(XMenuLabel::create("文字", record, "Arial", 30, theme::kText), kElsewhere);
  fingerDown(kElsewhere);
  EXPECT_FLOAT_EQ(match("文字").node->getScale().x, 1.1f);
  fingerUp(kElsewhere);
  EXPECT_FLOAT_EQ(match("文字").node->getScale().x, 1);
}

TEST_F(Buttons, TogglesEnlargeTheirPressedContentWhateverTheSelectType) {
  // Neither toggle gets a second state to show, so the same content node can be measured before
  // and after the release.
  XMenuNode* layerToggle = show(XMenuMulLayer::create(ui::label("关", 40), nullptr, nullptr, record), kHere);
  XMenuNode* pictureToggle = show(XMenuMulSprite::create(pictures::kRadioOff, "", "", record), kElsewhere);
  for (XMenuNode* toggle : {layerToggle, pictureToggle}) {
    toggle->setSelectType(XSelectType::Overlay);
    const Vec2 place = toggle == layerToggle ? kHere : kElsewhere;
    Node* content = toggle == layerToggle ? match("关").node : match(pictures::kRadioOff).node;
    fingerDown(place);
    EXPECT_FLOAT_EQ(content->getScale().x, 1.1f);
    fingerUp(place);
    EXPECT_FLOAT_EQ(content->getScale().x, 1);
  }
}

TEST_F(Buttons, ALayerToggleFlipsOnlyOnATapAndBeforeItsListenerIsTold) {
  std::vector<bool> states;
  const auto note = [&](XMenuNode* button, XTouchType type) {
    // The state is read inside the listener, so true at the first tap shows that the flip came
    // before the call.
    if (type == Tap) states.push_back(static_cast<XMenuMulLayer*>(button)->isSelected);
  };
  show(XMenuMulLayer::create(ui::label("关", 40), ui::label("开", 40), nullptr, note), kHere);
  stroke({{0, 200}});
  fingerDown(kHere);
  engine::director().input().cancelTouches();
  EXPECT_THAT(shownTexts(), ElementsAre("关"));
  tap("关");
  tap("开");
  EXPECT_THAT(states, ElementsAre(true, false));
}

TEST_F(Buttons, APictureToggleFlipsOnlyOnATap) {
  show(XMenuMulSprite::create(pictures::kRadioOff, pictures::kRadioOn, "", record), kHere);
  stroke({{0, 200}});
  tap(pictures::kRadioOff);
  EXPECT_EQ(matches(pictures::kRadioOn).size(), 1u);
  EXPECT_EQ(taps(), 1);
}

}  // namespace

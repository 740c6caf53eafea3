#include "app/Pictures.h"
#include "tests/widgets/KitTest.h"
#include "widgets/ImageTextLayer.h"
#include "widgets/Layout.h"
#include "widgets/RichLabel.h"
#include "widgets/StarListLayer.h"
#include "widgets/XCircleSprite.h"
#include "widgets/XFirstNameSelect.h"
#include "widgets/XListLayer.h"
#include "widgets/XOnlySelectMenuLayer.h"
#include "widgets/XRoundLayer.h"
#include "widgets/XTouchMask.h"
#include "widgets/XTouchMissLayer.h"

using testing::ElementsAre;

namespace {

class SmallWidgets : public KitTest {
 protected:
  XMenuListener noteTap() {
    return [this](XMenuNode* button, XTouchType type) {
      if (type == XTouchType::Tap) reports.push_back(button->getTag());
    };
  }

  XMenuNode* showOption(int tag) {
    const auto look = [tag](bool chosen) {
      return ImageTextLayer::create(chosen ? pictures::kRadioOn : pictures::kRadioOff,
                                    "理由" + std::to_string(tag));
    };
    return show(ui::choiceButton(look, noteTap(), tag), {200, 1100 - 70 * static_cast<float>(tag)});
  }

  void showGroup(const std::string& initial) {
    scene()->removeAllChildren();
    const std::vector options{showOption(0), showOption(1), showOption(2)};
    group = XOnlySelectMenuLayer::create(initial);
    group->selectNodes = options;
    show(group);
  }

  std::vector<int> chosen() const {
    std::vector<int> tags;
    for (const XMenuNode* option : group->selectNodes) {
      if (!option->isEnabled()) tags.push_back(option->getTag());
    }
    return tags;
  }

  XFirstNameSelect* showIndex() {
    XFirstNameSelect* index = XFirstNameSelect::create();
    index->setContentSize({100, 810});
    return show(index, {680, 200});
  }
  static Vec2 letter(int tag) { return {700, 200 + 765 - 30 * static_cast<float>(tag)}; }

  XOnlySelectMenuLayer* group = nullptr;
  std::vector<int> reports;
};

TEST_F(SmallWidgets, AGroupKeepsTheOptionLastTappedChosen) {
  showGroup("1");
  showOption(3);
  EXPECT_THAT(chosen(), ElementsAre(1));
  for (const char* name : {"理由2", "理由2", "理由3"}) tap(name);
  pull(match("理由0").frame.centre(), {300, 0});
  EXPECT_THAT(chosen(), ElementsAre(2));
  EXPECT_THAT(reports, ElementsAre(2, 3));
}

TEST_F(SmallWidgets, AGroupStartsOnTheOptionThatItsTextNames) {
  const std::pair<const char*, std::vector<int>> cases[] = {
      {"", {}}, {"3", {}}, {"-1", {}}, {"x", {0}}, {"2x", {2}}};
  for (const auto& [text, expected] : cases) {
    showGroup(text);
    EXPECT_EQ(chosen(), expected) << text;
  }
}

TEST_F(SmallWidgets, AnIconRowFitsItsCaptionEvenWithoutTheIcon) {
  EXPECT_NEAR(ImageTextLayer::create(pictures::kRadioOn, "默认地址")->width(), 170, 0.5);
  EXPECT_EQ(ImageTextLayer::create(pictures::kRadioOn, "")->getContentSize(), (Size{50, 40}));
  const Node* row = show(ImageTextLayer::create("missing.png", "默认地址"), {100, 100});
  EXPECT_NEAR(row->width(), 120, 0.5);
  EXPECT_EQ(match("默认地址").frame.left(), 100);
}

TEST_F(SmallWidgets, ACircularPictureIsCutToItsDisc) {
  const std::vector<std::string> urls = plainPictureUrls({theme::kOrange, theme::kInk});
  XCircleSprite* head = show(XCircleSprite::create(urls[0], {{}, {120, 120}}), {307, 607});
  EXPECT_EQ(colorAt({243, 600}), theme::kOrange);
  EXPECT_EQ(colorAt({300, 543}), theme::kOrange);
  EXPECT_EQ(colorAt({345, 645}), theme::kWhite);
  head->changImg(urls[1]);
  settle();
  EXPECT_EQ(colorAt({243, 600}), theme::kInk);
}

TEST_F(SmallWidgets, TheLetterIndexReportsEachChangeOfRowAndDarkensMeanwhile) {
  showIndex()->setSelectListener([this](int tag) { reports.push_back(tag); });
  const Vec2 edge{682, 600};
  fingerDown(letter(-1));
  for (const Vec2 point :
       {letter(0), letter(0) + Vec2{0, 5}, letter(1) - Vec2{300, 0}, letter(25), letter(27), letter(25)}) {
    fingerMove(point);
  }
  EXPECT_NE(colorAt(edge), theme::kWhite);
  fingerUp(letter(25));
  EXPECT_EQ(colorAt(edge), theme::kWhite);
  EXPECT_THAT(reports, ElementsAre(-1, 0, 1, 25, 25));
}

TEST_F(SmallWidgets, TheLetterIndexIsSilentWithoutAListenerOrWhileSwitchedOff) {
  XFirstNameSelect* index = showIndex();
  drag(letter(0), letter(5));
  index->setSelectListener([this](int tag) { reports.push_back(tag); });
  tapAt(letter(1) - Vec2{30, 0});
  tap("C");
  index->setTouchEnable(false);
  tap("D");
  EXPECT_THAT(reports, ElementsAre(2));
}

TEST_F(SmallWidgets, StarsLightUpToTheOneTappedUnlessTheyOnlyShow) {
  auto* stars = show(engine::make<StarListLayer>(), {100, 500});
  tap(pictures::kStarOff, 3);
  EXPECT_EQ(matches(pictures::kStarOn).size(), 3u);
  tap(pictures::kStarOn, 2);
  EXPECT_EQ(stars->getSelectIndex(), 2);

  stars->setShow(4);
  tap(pictures::kStarOn);
  tap(pictures::kStarOff);
  EXPECT_EQ(matches(pictures::kStarOn).size(), 4u);
}

TEST_F(SmallWidgets, TouchesPassThroughAMaskAndAPopUpWhichGoesWhenMissed) {
  showOption(0);
  XLayer* holder = show(ui::box({700, 1200}));
  EXPECT_EQ(holder->add(XTouchMask::create(-1))->getContentSize(), holder->getContentSize());
  int exits = 0;
  show(engine::make<XTouchMissLayer>(), {0, 900})->setExitListener([&] { ++exits; });

  tap("理由0");
  EXPECT_THAT(reports, ElementsAre(0));
  EXPECT_EQ(exits, 0);
  tapAt({380, 1000});
  tapAt({380, 1000});
  EXPECT_EQ(exits, 1);
}

TEST_F(SmallWidgets, ThePlainOnesHaveTheirSizes) {
  showGroup("1");
  EXPECT_EQ(show(engine::make<XListLayer>(), {100, 800})->getContentSize(), (Size{200, 50}));
  EXPECT_EQ(match(pictures::kDropDownArrow).frame.right(), 290);
  EXPECT_EQ(show(RichLabel::create("文字", 300))->getContentSize(), (Size{300, 0}));
  EXPECT_EQ(show(XRoundLayer::create({30, 20}, theme::kRed))->getContentSize(), (Size{30, 20}));
  auto* stars = show(engine::make<StarListLayer>(), {100, 700});
  EXPECT_EQ(stars->getContentSize(), (Size{240, 48}));

  stars->setShow(3);
  show(XCircleSprite::create(shop.origin() + "/pictures/head.png", {{}, {120, 120}}), {160, 580});
  showIndex();
  shot("kit-small-widgets");
}

}  // namespace

/*
 * Checks what an edit box keeps and what it shows, which differ for passwords, line breaks and
 * empty text. A tap on a box opens the keyboard, typed and erased characters then go to the box in
 * focus, and a touch elsewhere ends the editing. Several cases compare getText with the texts on
 * the scene, so a placeholder that lingers is caught too.
 */
#include "app/Pictures.h"
#include "tests/widgets/KitTest.h"
#include "widgets/Forms.h"
#include "widgets/XScrollView.h"

using testing::ElementsAre;

namespace {

class EditBox : public KitTest {
 protected:
  XEditBox* addRow(const std::string& placeholder, float y = 1000) {
    const ui::InputRow input = ui::inputRow(placeholder);
    show(input.row, {0, y});
    return input.box;
  }

  // The cursor is found as the last child of the box, so a child added after it would break this.
  static Rect cursorOf(const XEditBox& box) { return box.getChildren().back()->sceneFrame(); }
  static bool keyboardIsOpen() { return engine::director().input().textFocus() != nullptr; }
};

TEST_F(EditBox, TakesTextBetweenATapOnItAndATouchElsewhere) {
  XEditBox* name = addRow("联系人");
  XEditBox* phone = addRow("电话", 900);
  tap("联系人");
  EXPECT_FALSE(shows("联系人"));
  type("张三丰");
  erase(1);

  // Pressing the other box already closes the keyboard; only the release opens it again for that
  // box.
  fingerDown(phone->sceneFrame().centre());
  EXPECT_FALSE(keyboardIsOpen());
  fingerUp(phone->sceneFrame().centre());
  type("1");
  // One more than was typed: erasing an empty box does nothing, and the placeholder comes back.
  erase(2);
  tapAt({360, 300});

  EXPECT_FALSE(keyboardIsOpen());
  EXPECT_EQ(name->getText(), "张三");
  EXPECT_THAT(shownTexts(), ElementsAre("张三", "电话"));
  // A touch that starts on the box but ends elsewhere is no tap and opens nothing.
  drag(name->sceneFrame().centre(), {360, 300});
  EXPECT_FALSE(keyboardIsOpen());
}

TEST_F(EditBox, ANumericBoxDropsAnyInsertionWithAnotherCharacter) {
  XEditBox* box = addRow("金额");
  box->setInputType(XEditBox::InputType::Number);
  tap("金额");
  // An insertion is taken whole or not at all: "23x" loses its digits too, and the full-width five
  // does not count as a digit. What remains is "1", "." and "5". The setText below is held to the
  // same rule and leaves the old text.
  for (const char* text : {"1", "a", ".", "23x", "５", "\n", "5"}) type(text);
  box->setText("abc");
  EXPECT_EQ(box->getText(), "1.5");
  EXPECT_THAT(shownTexts(), ElementsAre("1.5"));
}

TEST_F(EditBox, APasswordShowsAStarPerByteAndLosesWholeCharacters) {
  XEditBox* box = addRow("密码");
  box->setText("a");
  box->setInputMode(XEditBox::InputMode::Password);
  EXPECT_THAT(shownTexts(), ElementsAre("*"));
  tap("*");
  type("密码");
  // One byte for "a" and three for each Chinese character in UTF-8 make seven stars. Erasing one
  // character takes three bytes, which leaves four.
  EXPECT_THAT(shownTexts(), ElementsAre("*******"));
  erase(1);
  EXPECT_EQ(box->getText(), "a密");
  EXPECT_THAT(shownTexts(), ElementsAre("****"));
}

TEST_F(EditBox, ALineBreakIsKeptButShownOnOneLine) {
  XEditBox* box = addRow("备注");
  tap("备注");
  for (const char* text : {"上", "\n", "下"}) type(text);
  EXPECT_EQ(box->getText(), "上\n下");
  EXPECT_THAT(shownTexts(), ElementsAre("上 下"));
  EXPECT_TRUE(keyboardIsOpen());
}

TEST_F(EditBox, TheEndOfALongTextStaysInViewWithTheCursorAfterIt) {
  XEditBox* box = addRow("地址");
  tap("地址");
  type("起" + std::string(80, '8'));
  // The text ends at 672 and the cursor starts 3 after it, at 675. A text that fits starts at 20
  // instead, with the cursor at the same distance behind it.
  EXPECT_NEAR(match(box->getText()).node->sceneFrame().right(), 720 - 20 - 28, 0.01);
  EXPECT_NEAR(cursorOf(*box).left(), 720 - 20 - 28 + 3, 0.01);

  erase(80);
  EXPECT_EQ(match("起").node->sceneFrame().left(), 20);
  EXPECT_EQ(cursorOf(*box).left(), match("起").node->sceneFrame().right() + 3);
}

TEST_F(EditBox, AHiddenBoxDoesNotStartEditing) {
  XEditBox* box = addRow("备注");
  const Vec2 middle = box->sceneFrame().centre();
  box->getParent()->setVisible(false);
  tapAt(middle);
  EXPECT_FALSE(box->isEditing());

  box->getParent()->setVisible(true);
  fingerDown(middle);
  // Hidden between press and release: the box must be visible at the end of the tap as well as at
  // its start.
  box->setVisible(false);
  fingerUp(middle);
  EXPECT_FALSE(box->isEditing());
}

TEST_F(EditBox, ABoxScrolledOutOfItsListDoesNotStartEditing) {
  XScrollView* list = show(XScrollView::create({720, 200}), {0, 600});
  const ui::InputRow input = ui::inputRow("备注");
  // The first row is 300 high and the list only 200, so the input row starts out of view, though
  // its frame still has a place on the scene.
  list->addSpriteNames({ui::row(300), input.row});
  tapAt(input.box->sceneFrame().centre());
  EXPECT_FALSE(input.box->isEditing());
  tap("备注");
  EXPECT_TRUE(input.box->isEditing());
}

TEST_F(EditBox, APictureBoxShowsItsFocusAndTellsItsDelegate) {
  struct Witness : XEditBoxDelegate {
    void editBoxTextChanged(XEditBox* box) override { texts.push_back(box->getText()); }
    std::vector<std::string> texts;
  } witness;
  XEditBox* box = show(ui::editBox("手机号", pictures::kInputBox, pictures::kInputBoxFocused), {360, 800});
  box->setEditDelegate(&witness);
  EXPECT_EQ(box->getContentSize(), (Size{640, 76}));

  tap("手机号");
  // Both characters come in one insertion, so the delegate is told once for them and once for the
  // erasure.
  type("好菜");
  erase(1);
  EXPECT_EQ(matches(pictures::kInputBoxFocused).size(), 1u);
  tapAt({360, 100});
  EXPECT_EQ(matches(pictures::kInputBox).size(), 1u);
  EXPECT_THAT(witness.texts, ElementsAre("好菜", "好"));
}

TEST_F(EditBox, FormRowsKeepTheirTextsApart) {
  show(ColorLayer::create(theme::kHairline, engine::sceneSize()));
  addRow("联系人(必填)", 1100);
  addRow("地址", 1010)->setText("北京市朝阳区建国路八十八号现代城三号楼二单元一二〇一室门口的蓝色箱子");
  int tapped = 0;
  XMenuLayer* row = ui::chevronRow(
      "清除缓存",
      [&](XMenuNode* button, XTouchType type) { tapped = type == XTouchType::Tap ? button->getTag() : 0; },
      4);
  // Far too long for the row, so it must be kept between the title on its left and the arrow on
  // its right.
  const Label* value = ui::addRowValue(*row, std::string(90, '9'));
  show(row, {360, 950});
  show(ui::editBox("手机号", pictures::kInputBox, pictures::kInputBoxFocused), {360, 840});
  tap("清除缓存");
  tap("手机号");
  type("你好 Pelmora ");
  runClock(0.2f);
  shot("kit-forms");

  EXPECT_EQ(tapped, 4);
  EXPECT_GT(value->sceneFrame().left(), match("清除缓存").frame.right());
  EXPECT_LT(value->sceneFrame().right(), match(pictures::kChevronRight).frame.left());
}

}  // namespace

/*
 * Checks what the two dialogs report to their callbacks and when they close. Both callbacks append
 * to one list of integers, so a yes or no is stored as 1 or 0.
 */
#include "tests/support/AppTest.h"
#include "widgets/XMessageBox.h"
#include "widgets/XSelectSexDialog.h"

using testing::ElementsAre;

namespace {

class Dialogs : public AppTest {
 protected:
  void ask() {
    show(XMessageBox::create("确定删除该商品吗？", "确定", "取消",
                             [this](bool yes) { answers.push_back(yes); }));
  }

  std::vector<int> answers;
};

TEST_F(Dialogs, AConfirmBoxStaysOpenAndAnswersUntilItIsCancelled) {
  ask();
  shot("kit-message-box");
  // The question itself is no button and adds nothing. After the first cancel the box is still
  // there, but the last two taps go unanswered.
  for (const char* name : {"确定", "确定删除该商品吗？", "确定", "取消", "确定", "取消"}) tap(name);
  EXPECT_THAT(answers, ElementsAre(true, true, false));
  EXPECT_NE(front<XMessageBox>(), nullptr);
}

TEST_F(Dialogs, ATouchOutsideClosesWithoutAnAnswerAndNeverReachesThePage) {
  const Node* page = front<Node>();
  const Vec2 userTab{630, 48};
  const Color undimmed = runtime().colorAt({1, 1});
  ask();
  EXPECT_LT(runtime().colorAt({1, 1}).g, undimmed.g);
  // The point lies on a tab of the page below, so a touch that got through would change the page.
  tapAt(userTab);
  EXPECT_EQ(front<Node>(), page);
  EXPECT_TRUE(answers.empty());
}

TEST_F(Dialogs, TheSexDialogReportsItsRowsAndClosesOnATouchOutside) {
  show(XSelectSexDialog::create([this](int code) { answers.push_back(code); }));
  shot("kit-sex-dialog");
  tap("女");
  tap("男");
  tapAt({360, 640 + 110});
  EXPECT_THAT(answers, ElementsAre(2, 1));
  EXPECT_EQ(front<XSelectSexDialog>(), nullptr);
}

}  // namespace

/*
 * Tests the script driver on three levels: splitting lines into words, running commands against a
 * scene or the app, and the pelmora-drive program as a process. The Driving fixture is itself the
 * driver that scripts work on, so a test can mix script lines with direct calls such as tap, fill
 * and settle. Replies from the demo shop are noted in arrivals and shown as toasts, which makes
 * both their order and the moment of their delivery visible to a script.
 */
#include "tools/driver/Driver.h"

#include <sstream>

#include "app/Pictures.h"
#include "app/XMain.h"
#include "platform/engine/Director.h"
#include "platform/engine/Http.h"
#include "platform/engine/Label.h"
#include "platform/engine/ScrollView.h"
#include "tests/support/AppTest.h"
#include "tests/support/SceneTest.h"
#include "tools/driver/Script.h"
#include "widgets/XEditBox.h"
#include "widgets/XToast.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

// A label that answers a touch on it by showing its name as a toast.
class Target : public Label {
 public:
  // The text is what a command looks for and the name is what the toast says, so targets with the
  // same text can be told apart by their toasts.
  bool init(const std::string& text, const std::string& name) {
    setName(name);
    listenForTouches(TouchMode::Swallow);
    return Label::init(text, {.size = 30});
  }

 private:
  bool onTouchBegan(const Touch& touch) override {
    if (containsScenePoint(touch.location)) XToast::show(getName());
    return containsScenePoint(touch.location);
  }
};

class Driving : public SceneTest {
 protected:
  // The reason why the script fails; empty when it does not.
  std::string failureOf(const std::string& text) try {
    // Only driver::Failure turns into a text; another exception goes on to the test. What the
    // script prints adds up in output over several calls.
    std::istringstream script(text);
    driver::runScript(script, *this, output);
    return "";
  } catch (const driver::Failure& failure) {
    return failure.what();
  }
  // Asks for what the shop serves at "/NAME", which is NAME. Its reply is noted in `arrivals` and shown.
  void send(const std::string& name, const std::string& query = "", const std::string& form = "") {
    // A form makes the request a POST. The query is appended after serving, so the shop knows the
    // page by its bare path.
    director().backend().http->send(
        {.method = form.empty() ? HttpRequest::Method::Get : HttpRequest::Method::Post,
         .url = shop.serve("/" + name, name) + query,
         .body = form,
         .callback = [this](const HttpResponse& reply) {
           arrivals.push_back(reply.body);
           XToast::show("收到" + reply.body);
         }});
  }

  std::ostringstream output;
  std::vector<std::string> arrivals;
};

TEST(Script, SplitsALineIntoWords) {
  using driver::splitWords;
  EXPECT_THAT(splitWords("  tap\t\"加入 购物车\"  2 # the second\r"), ElementsAre("tap", "加入 购物车", "2"));
  // In quotes, # is an ordinary character and \n a line break; a pair of quotes with nothing
  // inside still counts as a word. Outside quotes, # starts a comment only at the beginning of a
  // word, so a#b stays whole.
  EXPECT_THAT(splitWords(R"(type "# \"a\" \\\n" "" a#b)"), ElementsAre("type", "# \"a\" \\\n", "", "a#b"));
  EXPECT_THAT(splitWords("# only a comment"), ElementsAre());
}

TEST_F(Driving, AFailingCommandNamesItsLineAndItsReason) {
  show(make<Target>("确定", "ok"), {360, 640});
  // Empty lines and comments count in the line number. tap wants the whole text, so 确 does not
  // find 确定, whereas expect and absent are content with a part of it.
  const std::pair<const char*, const char*> cases[]{
      {"\n# comment\njump", "line 3: unknown command \"jump\""},
      {"tap", "line 1: usage: tap NAME [N]"},
      {"type two words", "line 1: usage: type TEXT"},
      {"tap \"确定", "line 1: a quotation mark is not closed"},
      {"tap 确", "line 1: nothing shown is named \"确\""},
      {"tap 确定 2", "line 1: there is no match 2 of \"确定\", only 1"},
      {"tap 确定 0", "line 1: \"0\" is not a count"},
      {"wait -1", "line 1: \"-1\" is not a number of seconds"},
      {"tap-at 1 nan", "line 1: \"nan\" is not a coordinate"},
      {"type 苹果", "line 1: no edit box is being edited"},
      {"answer 10001", "line 1: the host has asked nothing"},
      {"expect 确\nexpect 取消", "line 2: \"取消\" is not shown"},
      {"absent 取消\nabsent 确", "line 2: \"确\" is shown"},
      {"shot /dev/null/a.png", "line 1: cannot write /dev/null/a.png"},
  };
  for (const auto& [script, reason] : cases) EXPECT_EQ(failureOf(script), reason);

  // Even dump, which only looks, is refused once the app has ended.
  director().end();
  EXPECT_EQ(failureOf("dump"), "line 1: the app has ended");
}

TEST_F(Driving, AHostLineCountsUntilTheNextActionBegins) {
  show(make<Target>("确定", "已提交"), {360, 640});
  // dump and expect begin no action, so the toast of the tap still counts for them. wait does
  // begin one, even for 0 seconds, and the toast is gone from then on.
  EXPECT_EQ(failureOf("tap 确定\ndump\nexpect \"host ShowToast 已提交\"\nwait 0\nabsent 已提交"), "");
  // Two characters of 30 in a line of 36, centred on 360, 640, have their lower left corner at
  // 330, 622.
  EXPECT_EQ(output.str(), "label 330 622 60 36 确定\n");
}

TEST_F(Driving, TapsTheNthMatchFromTheTopScrolledClearOfBars) {
  ScrollView* list = scene()->add(ScrollView::create(sceneSize()));
  list->getContainer()->setContentSize({720, 4000});
  // The lowest offset, which shows the top of the list: heights 2720 to 4000 of the container.
  list->setOffset({0, 1280 - 4000});
  Node* rows = list->getContainer();
  rows->add(make<Target>("购买", "far below"), {360, 400});
  // At 2770 - 2720 = 50 on the screen, so the bar, 100 high, covers it until the list scrolls.
  rows->add(make<Target>("购买", "under the bar"), {360, 2770});
  rows->add(make<Target>("购买", "hidden"), {360, 3800})->setVisible(false);
  rows->add(make<Target>("购买", "in view"), {360, 3500});
  // Even with the list scrolled to its end this row stays at 50, so no offset brings it out from
  // under the bar.
  rows->add(make<Target>("最后", "always under the bar"), {360, 50});
  scene()->add(ColorLayer::create(kWhite, {720, 100}))->add(make<Target>("标签栏", "bar"), {360, 50});

  tap("购买");
  // A target already in the clear is tapped without scrolling.
  EXPECT_EQ(list->getOffset().y, 1280 - 4000);
  tap("购买", 2);
  tap("购买", 3);
  // Counted by height, 3500, 2770, 400, and not in the order they were added; the hidden row has
  // no number.
  EXPECT_THAT(toasts(), ElementsAre("in view", "under the bar", "far below"));
  EXPECT_THAT(failureOf("tap 最后"), HasSubstr("stays covered"));
}

TEST_F(Driving, AnEditBoxAnswersToItsPlaceholderWhateverItHolds) {
  XEditBox* box = show(XEditBox::create("备注", Size{300, 60}, "Arial", kWhite, 30), {360, 640});
  fill("备注", "请放在门口的鞋柜上，不要按门铃，家里有小孩在睡觉");
  // The box now shows its text instead of the placeholder but is still found by it, and the new
  // text replaces the old one.
  fill("备注", "谢谢");
  EXPECT_EQ(box->getText(), "谢谢");
}

TEST_F(Driving, ASlowReplyTakesNoTimeOnTheClock) {
  const std::string url = shop.serve("/slow", "late");
  shop.delayNext("/slow", std::chrono::milliseconds(300));
  // No time on the clock is negative, so a reply that never came would fail the comparison below.
  double answeredAt = -1;
  const double sentAt = director().now();
  director().backend().http->send({.url = url, .callback = [&](auto&) { answeredAt = director().now(); }});
  settle();
  // The shop takes 300 real milliseconds, but the app's clock stands still while a reply is
  // awaited. Only then does settle() let kSettleSeconds pass.
  EXPECT_EQ(answeredAt, sentAt);
  EXPECT_NEAR(director().now(), sentAt + kSettleSeconds, 0.001);
}

TEST_F(Driving, SettlesWithoutAHeldReply) {
  std::string body;
  holdReply("/held");
  director().backend().http->send(
      {.url = shop.serve("/held", "at last"), .callback = [&](auto& response) { body = response.body; }});
  settle();
  EXPECT_EQ(body, "");
  releaseReply("/held");
  // No settle() in between: releaseReply returns only after the reply has been handed over.
  EXPECT_EQ(body, "at last");
}

TEST_F(Driving, HeldRepliesComeOnlyWhenReleasedAndInTheOrderOfTheirArrival) {
  EXPECT_EQ(failureOf("release"), "line 1: no replies are held");
  EXPECT_EQ(failureOf("release first"), "line 1: no replies are held");
  EXPECT_EQ(failureOf("hold"), "");
  // The first request is answered last, which sets the order of arrival apart from the order of
  // sending.
  shop.delayNext("/first", std::chrono::milliseconds(300));
  send("first");
  send("second");
  const double sentAt = director().now();
  settle();
  EXPECT_THAT(arrivals, testing::IsEmpty());
  // Held replies still count as under way, although settle() no longer waits for them.
  EXPECT_EQ(director().backend().http->underWay(), 2);
  EXPECT_NEAR(director().now(), sentAt + kSettleSeconds, 0.001);

  EXPECT_EQ(failureOf("release\nexpect \"host ShowToast 收到second\""), "");
  EXPECT_THAT(arrivals, ElementsAre("second", "first"));
  EXPECT_EQ(failureOf("release"), "line 1: no replies are held");
}

TEST_F(Driving, HoldsOfTextsAddUpAndKeepOnlyTheRepliesToRequestsThatHoldThem) {
  EXPECT_EQ(failureOf("hold a=del_address\nhold note=gift"), "");
  // Two holds overlap here: the shop keeps this reply back by its path, and the driver would keep
  // it by its text. Releasing the first lets it arrive after fastDelete, but the driver still
  // holds it.
  holdReply("/slowDelete");
  send("slowDelete", "?m=Users&a=del_address&id=1");
  send("fastDelete", "?m=Users&a=del_address&id=2");
  // The text is looked for in the form as well as in the address, so note=gift catches this
  // request and not the next one.
  send("order", "", "uid=7&note=gift");
  send("basket", "", "uid=7&note=none");
  settle();
  EXPECT_THAT(arrivals, ElementsAre("basket"));
  releaseReply("/slowDelete");
  EXPECT_THAT(arrivals, ElementsAre("basket"));

  EXPECT_EQ(failureOf("release a=del_address\nexpect \"host ShowToast 收到slowDelete\""), "");
  EXPECT_THAT(arrivals, ElementsAre("basket", "fastDelete", "slowDelete"));
  // Releasing a text also ends its hold, so a later request with it gets through at once.
  send("againDelete", "?m=Users&a=del_address&id=3");
  settle();
  EXPECT_THAT(arrivals, ElementsAre("basket", "fastDelete", "slowDelete", "againDelete"));
  // The reply to order is still held, so the reason is that none matches, not that none is held.
  EXPECT_EQ(failureOf("release a=del_address"), "line 1: no reply held matches \"a=del_address\"");

  EXPECT_EQ(failureOf("release"), "");
  EXPECT_THAT(arrivals, ElementsAre("basket", "fastDelete", "slowDelete", "againDelete", "order"));
  EXPECT_EQ(failureOf("release"), "line 1: no replies are held");
}

TEST_F(Driving, ReleasingATextAfterABareHoldHandsOverOnlyItsRepliesAndKeepsHolding) {
  EXPECT_EQ(failureOf("hold"), "");
  send("list", "?a=address_list");
  send("profile", "?a=user_info");
  settle();
  EXPECT_EQ(failureOf("release a=address_list\nexpect \"host ShowToast 收到list\""), "");
  EXPECT_THAT(arrivals, ElementsAre("list"));
  // The bare hold outlasts the release of a text, so even a new request with the released text is
  // held.
  send("listAgain", "?a=address_list");
  settle();
  EXPECT_THAT(arrivals, ElementsAre("list"));

  EXPECT_EQ(failureOf("release a=address_list\nrelease"), "");
  // profile arrived before listAgain but comes after it, because the release of the text runs
  // first.
  EXPECT_THAT(arrivals, ElementsAre("list", "listAgain", "profile"));
}

using Restart = AppTest;

TEST_F(Restart, MeetsTheSameDataFolderAndShop) {
  signIn();
  XMain::getInstance()->setAutoLogin(true);
  // Read straight after signing in, while the login is still the shop's latest request.
  const std::string loginAction = shop.requests().back().action;
  EXPECT_TRUE(afterRestart("wait 2\nexpect 水果"));
  // One login by hand and one by the restarted app, counted before the next restart can add
  // another.
  EXPECT_EQ(shop.requests(loginAction).size(), 2);
  // Without the wait the home page is not there yet. This also shows that a failing script is
  // reported as such.
  EXPECT_FALSE(afterRestart("expect 水果"));
}

TEST(DriveProgram, RunsFromTheLaunchPictureAndStopsAtTheFirstFailure) {
  const ProgramRun run =
      runProgram("pelmora-drive", {"-"}, "dump\nwait 2\nback\nexpect 双击退出\nback\nback\ndump\n");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_THAT(run.output, HasSubstr(pictures::kLaunch));
  EXPECT_THAT(run.output, HasSubstr("\nhost ShowToast 双击退出\n"));
  EXPECT_EQ(run.errors, "pelmora-drive: line 6: the app has ended\n");
}

TEST(DriveProgram, RefusesABadCommandLineWithOneLine) {
  const std::pair<std::vector<std::string>, const char*> cases[]{
      {{}, "needs one script"},
      {{"--size", "big", "-"}, "--size needs"},
      {{"/no/such.drive"}, "cannot read /no/such.drive"},
      {{"--data-dir", "/dev/null/data", "-"}, "/dev/null/data"},
  };
  for (const auto& [arguments, reason] : cases) {
    const ProgramRun run = runProgram("pelmora-drive", arguments);
    EXPECT_NE(run.exitCode, 0) << run;
    EXPECT_THAT(run.errors, HasSubstr(reason));
    // The reason has to fit on a single line, with no usage text after it.
    EXPECT_EQ(std::ranges::count(run.errors, '\n'), 1) << run;
  }
}

}  // namespace

/*
 * Checks the help pages: the help centre with its articles, the about page, the hotline, the
 * question panel and the opinion panel. Most tests tap a row and then compare the article request
 * with the page that opened. Where a reply matters more than the tap, answerWith() queues it
 * first, or replaceData() hands it straight to the page.
 */
#include "app/Settings.h"
#include "net/XReadJson.h"
#include "pages/user/AboutUsLayer.h"
#include "pages/user/HelpCenter.h"
#include "pages/user/QuestionAndAnserLayer.h"
#include "pages/user/ServiceHotlineLayer.h"
#include "pages/user/UserOpinionLayer.h"
#include "pages/user/XWebActivity.h"
#include "platform/engine/WebView.h"
#include "tests/pages/AccountTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

rapidjson::Document json(const std::string& text) {
  rapidjson::Document value;
  // EXPECT and not ASSERT, because a fatal assertion can only be used in a function that returns
  // void. Text that does not parse fails the test, which still runs on.
  EXPECT_TRUE(XReadJson::getJsonRootValueByJsonData(text, value));
  return value;
}

class Help : public AccountTest {
 protected:
  void answerWith(const std::string& articles) {
    shop.replaceNext("article", R"({"state":true,"data":{"article":)" + articles + "}}");
  }
};

TEST_F(Help, EachRowOpensItsArticleAndTheLastOneTheAboutPage) {
  open(engine::make<HelpCenter>());
  shot("help");
  EXPECT_THAT(shownTexts(),
              ElementsAre("帮助中心", "自提说明", "退货政策", "常见问题", "联系我们", "关于我们"));
  // Only the first entry names std::pair; the loop takes the type of the other entries from it.
  for (const auto& [row, category] :
       {std::pair{"自提说明", "79"}, {"退货政策", "78"}, {"常见问题", "77"}, {"联系我们", "72"}}) {
    tap(row);
    shot(std::string("help-article-") + category);
    EXPECT_EQ(shop.requests("article").back().field("cid"), category);
    EXPECT_THAT(shownTexts(), ElementsAre(row));
    back();
  }
  tap("关于我们");
  shot("about");
  EXPECT_TRUE(front<AboutUsLayer>());
  EXPECT_EQ(shop.requests("about").size(), 1u);
}

TEST_F(Help, OnlyTheFirstArticleOfAReplyOpensUnderItsOwnTitle) {
  open(engine::make<HelpCenter>());
  // Neither an empty list nor an object in place of the list opens a page: the help centre stays
  // in front both times.
  for (const char* nothing : {"[]", R"({"title":"甲"})"}) {
    answerWith(nothing);
    tap("退货政策");
    EXPECT_TRUE(front<HelpCenter>());
  }
  answerWith(R"([{"title":"甲"},{"title":"乙"}])");
  tap("退货政策");
  // The title comes from the reply's first article, not from the tapped row, and the second
  // article is ignored.
  EXPECT_THAT(shownTexts(), ElementsAre("甲"));
}

TEST_F(Help, AnArticleIsLaidOverTheAboutPage) {
  auto* about = open(engine::make<AboutUsLayer>());
  for (const char* data : {R"({"article":[]})", R"({"article":[{"content":"甲"}]})"}) {
    about->replaceData(json(data), nullptr, "");
  }
  settle();
  const auto isWebView = [](engine::Node* node) { return dynamic_cast<engine::WebView*>(node) != nullptr; };
  // Only direct children are counted, so a web view nested deeper would be missed here.
  EXPECT_EQ(std::ranges::count_if(about->getChildren(), isWebView), 2);
}

TEST_F(Help, TheHotlineDialsTheNumberThatItShows) {
  open(engine::make<ServiceHotlineLayer>());
  shot("hotline");
  EXPECT_TRUE(shows(std::string("客服电话：") + settings::hotlineNumber));
  // Opening the page must not dial by itself; the call belongs to the tap below.
  EXPECT_THAT(hostCalls("Call"), IsEmpty());
  tap(pictures::kCallButton);
  EXPECT_THAT(hostCalls("Call"), ElementsAre(ElementsAre(settings::hotlineNumber)));
}

TEST_F(Help, TheQuestionsComeFromTheArticleServer) {
  openPanel(QuestionAndAnserLayer::create());
  shot("questions");
  for (const auto& [row, category] : {std::pair{"消费者保障计划", "1"}, {"退款规则", "2"}}) {
    tap(row);
    // The whole target is compared, so the order of the parameters counts as well as their values.
    EXPECT_EQ(shop.requests("article").back().target,
              "/index.php?g=Happ&m=Article&a=article&cid=" + std::string(category) + "&count=1");
    EXPECT_TRUE(front<XWebActivity>() && shows(row));
    back();
  }
  // A reply whose article is no list opens nothing, while an empty list still opens the page. The
  // help centre differs there: it stays put for an empty list.
  answerWith("7");
  tap("退款规则");
  EXPECT_FALSE(front<XWebActivity>());
  answerWith("[]");
  tap("退款规则");
  EXPECT_TRUE(front<XWebActivity>());
}

TEST_F(Help, AnOpinionIsTypedButNotSent) {
  UserOpinionLayer* panel = UserOpinionLayer::create();
  openPanel(panel);
  const std::size_t requestsBefore = shop.requests().size();
  fill("您的宝贵意见让我们进步", "草莓很甜 5 stars");
  tap("提交");
  shot("opinion");
  EXPECT_TRUE(shows("草莓很甜 5 stars"));
  EXPECT_EQ(shop.requests().size(), requestsBefore);

  // Submitting sends no request, so no reply could arrive by itself; it is handed to the panel
  // directly to see its message told.
  panel->replaceData(json(R"({"message":"谢谢"})"), nullptr);
  EXPECT_THAT(toasts(), ElementsAre("谢谢"));
}

}  // namespace

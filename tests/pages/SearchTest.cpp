/*
 * Exercises the search page: its hot words, its result list and what it makes of odd replies. A
 * test opens the page, queues a reply if the demo shop's will not do, submits, and reads the shown
 * texts and the recorded requests. As y grows upwards, a smaller top means lower on the screen.
 */
#include "pages/home/GoodsLayer.h"
#include "pages/home/SearchLayer.h"
#include "tests/support/AppTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Search : public AppTest {
 protected:
  void openSearch() { tap("搜索"); }
  // The caption is the same as in openSearch, but on the search page it sends the words in the
  // box.
  void submit() { tap("搜索"); }
  void searchAnswered(const std::string& reply) {
    shop.replaceNext("search", reply);
    submit();
  }
};

TEST_F(Search, AHotWordFillsTheBoxWholeAndSendsNothing) {
  // The fifth word has six characters and is shown as four and an ellipsis; the search below must
  // still send all six.
  shop.replaceNext("hotword", R"({"state":true,"data":{"hotword":[
      {"keyword":"一"},{"keyword":"二"},{"keyword":"三"},{"keyword":"四"},{"keyword":"丹东奶油草莓"}]}})");
  openSearch();
  EXPECT_THAT(shownTexts(), testing::IsSupersetOf({"丹东奶油…", "一"}));
  EXPECT_LT(match("丹东奶油…").frame.right(), match("四").frame.left());
  EXPECT_LT(match("一").frame.top(), match("二").frame.bottom());

  tap("丹东奶油…");
  EXPECT_THAT(shop.requests("search"), IsEmpty());
  submit();
  EXPECT_EQ(shop.requests("search").at(0).field("keyword"), "丹东奶油草莓");
  EXPECT_TRUE(shows("29.9"));
  EXPECT_FALSE(shows("热门搜索："));

  front<SearchLayer>()->menuSelectClearClickCallBack(nullptr, XTouchType::Tap);
  submit();
  // After clearing, the search still goes out, with an empty keyword.
  EXPECT_EQ(shop.requests("search").at(1).body, "keyword=");
}

TEST_F(Search, NewResultsStartAtTheirTopWithTheLastProduct) {
  openSearch();
  submit();
  // Scrolls the list away from its top, and the wait lets it come to rest, so that the next
  // results have a position to reset.
  drag({360, 200}, {360, 1000});
  wait(3);
  submit();
  EXPECT_EQ(shop.requests("search").at(1).body, "keyword=");
  const std::string first = shownTexts().at(2);
  EXPECT_LT(match(first).frame.top(), match("搜索").frame.bottom());

  searchAnswered(R"({"state":true,"data":{"products":[{"id":"101","name":"甲"},{"id":"102","name":"乙"}]}})");
  // The reply's last product stands highest.
  EXPECT_GT(match("乙").frame.bottom(), match("甲").frame.top());
  tap("乙");
  // The card says 乙, but the page shows the name the shop has for product 102.
  EXPECT_TRUE(front<GoodsLayer>() && shows("丹东奶油草莓"));
  back();
  EXPECT_TRUE(front<SearchLayer>() && shows("甲"));
}

TEST_F(Search, OnlyAListOfProductsReplacesWhatIsShown) {
  openSearch();
  for (const char* reply : {"<html>", R"({"state":false})", R"({"state":true,"data":{"products":"none"}})"}) {
    searchAnswered(reply);
    EXPECT_TRUE(shows("草莓")) << reply;
  }
  // Three unusable replies give a single toast, and the products stay through all of them. An
  // empty list, below, is still a list and clears them.
  EXPECT_THAT(toasts(), ElementsAre("网络错误"));
  searchAnswered(R"({"state":true,"data":{"products":[]}})");
  EXPECT_FALSE(shows("草莓"));
}

TEST_F(Search, ADescriptionOfWideWordsEndsAboveThePrice) {
  openSearch();
  searchAnswered(R"({"state":true,"data":{"products":[{"name":"甲","price":"9.90",
      "description":"WWWWWWW WWWWWWW WWWWWWW WWWWWWW WWWWWWW WWWWWWW"}]}})");
  const auto texts = shownTexts();
  const auto description =
      std::ranges::find_if(texts, [](const auto& text) { return text.starts_with("WWW"); });
  // Guards the dereference below. The text is looked up by its beginning because the card may cut
  // it.
  ASSERT_NE(description, texts.end());
  EXPECT_GE(match(*description).frame.bottom(), match("9.90").frame.top());
}

}  // namespace

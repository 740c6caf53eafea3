/*
 * Checks the home page: its paged product list, category tabs, basket buttons, hotline and pick-up
 * point, along with the bottom tabs. The list tests read the shop's record of product requests
 * through pagesAsked() and count rows by their basket buttons. Late answers are made by holding a
 * reply, acting meanwhile and then releasing it. HomeBeforeLaunch puts off the launch, so that a
 * test can write stored data first.
 */
#include "app/Pictures.h"
#include "app/Settings.h"
#include "app/XMain.h"
#include "pages/home/GoodsBarPage.h"
#include "pages/home/HomePage.h"
#include "pages/user/LoginLayer.h"
#include "store/PlaceDataManager.h"
#include "tests/support/AppTest.h"
#include "widgets/XMenuLayer.h"

namespace {

using testing::ElementsAre;

constexpr auto kList = "cat_pros";

class Home : public AppTest {
 protected:
  // The category and page of every product request so far, as "1/2".
  std::vector<std::string> pagesAsked() const {
    std::vector<std::string> pages;
    for (const auto& request : shop.requests(kList)) {
      pages.push_back(request.field("catid") + "/" + request.field("page"));
    }
    return pages;
  }
  // Each product row has one basket button, so counting the buttons counts the rows.
  std::size_t rowCount() const { return matches(pictures::kAddToBasket).size(); }
  void pullPastTheEnd() {
    // The last row has to be reached first; only then does the upward drag of 700 pull beyond the
    // end instead of just scrolling.
    reach(pictures::kAddToBasket, static_cast<int>(rowCount()));
    drag({360, 300}, {360, 1000});
  }
};

TEST_F(Home, LoadingMoreAppendsBelowWithoutMovingTheRowsOnScreen) {
  ASSERT_EQ(rowCount(), 10u);
  // The reply is held so that the last row can be measured after the pull but before the new rows
  // arrive. Page one has 10 rows and page two adds 8, which makes 18.
  holdReply(kList);
  pullPastTheEnd();
  wait(1);
  const Rect lastRow = match(pictures::kAddToBasket, 10).node->sceneFrame();
  releaseReply(kList);
  EXPECT_EQ(rowCount(), 18u);
  EXPECT_EQ(match(pictures::kAddToBasket, 10).node->sceneFrame(), lastRow);
}

TEST_F(Home, APageThatFailedIsAskedForAgain) {
  // The first pull gets no answer and the second a refusal. Page 2 is therefore asked for three
  // times, and the page number must not move on until a reply brings rows.
  shop.dropNext(kList);
  shop.replaceNext(kList, R"({"state":false})");
  pullPastTheEnd();
  EXPECT_EQ(lastToast(), "网络错误");
  pullPastTheEnd();
  pullPastTheEnd();
  EXPECT_THAT(pagesAsked(), ElementsAre("1/1", "1/2", "1/2", "1/2"));
  EXPECT_EQ(rowCount(), 18u);
}

TEST_F(Home, ALateReplyDoesNotLandInAnotherCategory) {
  holdReply(kList);
  tap("蔬菜");
  back();  // Lifts the loading overlay.
  tap("水果");
  // The held reply belongs to the vegetables, but the fruit is shown again by now. Its 10 rows
  // must neither grow nor be replaced.
  releaseReply(kList);
  EXPECT_EQ(rowCount(), 10u);
  EXPECT_TRUE(shows("烟台红富士苹果"));
}

TEST_F(Home, ALongLevelSwipeMovesToTheNeighbouringCategory) {
  // Five drags, two moves. The first goes right, where the first category has no neighbour; the
  // second is level but only 360 long; the third goes 500 left but drifts 144 downwards. The
  // fourth, 500 and level, opens category 2, and the fifth returns to 1.
  drag({100, 600}, {600, 600});
  drag({600, 600}, {240, 600});
  drag({600, 600}, {100, 456});
  drag({600, 600}, {100, 600});
  drag({100, 600}, {600, 600});
  EXPECT_THAT(pagesAsked(), ElementsAre("1/1", "2/1", "1/1"));
}

TEST_F(Home, TheCurrentTabsStayMarkedAfterABackPress) {
  back();
  tap("水果");
  EXPECT_THAT(pagesAsked(), ElementsAre("1/1"));
  EXPECT_EQ(matches(pictures::kTabHomePressed).size(), 1u);
}

TEST_F(Home, TheBasketButtonAddsOneAndCountsOnTheBadgeWithoutOpeningTheProduct) {
  tap(pictures::kAddToBasket);
  tap(pictures::kAddToBasket);
  tap(pictures::kAddToBasket, 2);
  EXPECT_TRUE(front<HomePage>());
  // Two of the first product and one of the second make 3 on the badge, while the first basket
  // line counts 2: the same product adds to its line instead of starting another.
  EXPECT_EQ(matches("3").size(), 1u);
  const OrderInfo& line = XMain::getInstance()->getAllShopping().at(0);
  EXPECT_EQ(std::tie(line.id, line.count, line.price, line.name),
            std::tuple("101", 2, 12.8f, "烟台红富士苹果"));
}

TEST_F(Home, TheHotlineDialsAndItsToggleGoesBackWhenItCloses) {
  tap(pictures::kHandset);
  shot("hotline");
  tap(pictures::kOverlayCallButton);
  EXPECT_THAT(hostCalls("Call"), ElementsAre(Arguments{settings::hotlineNumber}));
  tapAt({360, 300});
  EXPECT_EQ(matches(pictures::kHotlineArrowDown).size(), 1u);
}

TEST_F(Home, ThePickUpButtonAsksAGuestToLogIn) {
  tap("选择自提点");
  EXPECT_EQ(lastToast(), "您还未登录");
  EXPECT_TRUE(front<LoginLayer>());
}

using HomeBeforeLaunch = BeforeLaunch<Home>;

TEST_F(HomeBeforeLaunch, AWidePickUpPointNameIsFittedClearOfTheHotline) {
  const auto placeName = [&](const std::string& beginning) {
    for (const driver::Item& item : driver::shownItems()) {
      if (item.text.starts_with(beginning)) return item.frame;
    }
    // A name that is not shown stops the test here, with its beginning in the message, so no
    // made-up frame gets compared.
    throw driver::Failure("no pick-up point name begins with " + beginning);
  };
  const auto isClearOfTheHotline = [&](const Rect& name) {
    return name.right() < match(pictures::kHandset).frame.left() && name.left() > 0;
  };
  // The stored pick-up point has to be in place before the launch for the first home page to show
  // it.
  writeData("place.txt", R"({"option_id":"12","option_name":"WWWWWWWWWWWW"})");
  launch();
  shot("home-wide-point");
  EXPECT_TRUE(isClearOfTheHotline(placeName("WWW")));

  PlaceDataManager::getIntanse()->option.name = "MMMMMMMMMMMM";
  // The name was changed behind the page's back. Opening another page and returning makes the home
  // page show and fit the new one.
  open(engine::make<XBarActivity>());
  back();
  ASSERT_TRUE(front<HomePage>());
  EXPECT_TRUE(isClearOfTheHotline(placeName("MMM")));
}

TEST_F(Home, TabsReplaceOneAnotherSoThatBackLeadsHome) {
  for (const char* tab : {pictures::kTabBasket, pictures::kTabPickUp, pictures::kTabUser}) tap(tab);
  // A single back press after three tabs is enough, which shows that they do not pile up on one
  // another.
  back();
  EXPECT_TRUE(front<HomePage>());
  EXPECT_EQ(lastToast(), "");
}

TEST_F(Home, TheListSkeletonShowsItsTitleAndMakesRows) {
  auto* page = open(engine::make<GoodsBarPage>());
  page->createLayer()->add(page->createMenuNode("一行"), {0, 0}, anchor::kTopLeft);
  EXPECT_THAT(shownTexts(), testing::UnorderedElementsAre("菜篮子", "自提点说明", "一行"));
}

}  // namespace

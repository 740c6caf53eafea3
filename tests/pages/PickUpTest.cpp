/*
 * Taps through the city, area and point lists, then checks the page in front, the stored place and
 * the requests that reached the demo shop. A guest's choice leads to the login page and stores
 * nothing, so the tests that store a point sign in first. Replies are replaced or dropped before
 * the tap or page that asks for them.
 */
#include "app/Pictures.h"
#include "pages/home/HomePage.h"
#include "pages/home/SelectCircleView.h"
#include "pages/home/SelectOptionPage.h"
#include "pages/home/SelectPlaceManager.h"
#include "pages/home/UserOptionManagerLayer.h"
#include "pages/home/UserOptionPage.h"
#include "pages/user/LoginLayer.h"
#include "store/PlaceDataManager.h"
#include "tests/support/AppTest.h"

namespace {

class PickUp : public AppTest {
 protected:
  void chooseArea() {
    tap("上海");
    tap("徐汇区");
  }
  static const PlaceDataManager& stored() { return *PlaceDataManager::getIntanse(); }
};

TEST_F(PickUp, AChosenPointIsStillChosenAfterARestart) {
  signIn();
  tap(pictures::kTabPickUp);
  tap("杭州");
  tap("上海");
  // 西湖区 belongs to 杭州, so going back to 上海 has to clear the first city's areas.
  EXPECT_FALSE(shows("西湖区"));
  shot("pick-up-areas");
  tap("徐汇区");
  tap(pictures::kChooseButton, 2);
  shot("pick-up-points");
  EXPECT_EQ(matches(pictures::kChosenButton).size(), 1u);
  back();
  EXPECT_TRUE(front<HomePage>());
  EXPECT_TRUE(shows("田林新村店"));
  EXPECT_TRUE(
      afterRestart("wait 2\nexpect 田林新村店\ntap vqmsy_01_11.png\nexpect 漕河泾店\ntap vqmgd_02_34.png"));
}

TEST_F(PickUp, AGuestIsSentToLogInAndStoresNoPoint) {
  tap(pictures::kTabPickUp);
  chooseArea();
  tap(pictures::kChooseButton);
  EXPECT_TRUE(front<LoginLayer>());
  EXPECT_EQ(stored().option.id, "");
  back();
  EXPECT_TRUE(front<SelectOptionPage>());
}

TEST_F(PickUp, ChangingForgetsThePointButNotTheArea) {
  signIn();
  tap("选择自提点");
  chooseArea();
  tap(pictures::kChooseButton);
  tap("更换");
  EXPECT_TRUE(front<UserOptionManagerLayer>());
  EXPECT_THAT(readData("place.txt"),
              testing::HasSubstr(R"("circle":"徐汇区","option_id":"","option_name":"")"));
}

TEST_F(PickUp, ChoosingTwiceKeepsThePageThatOpenedTheChooser) {
  signIn();
  auto* opener = open(engine::make<XBarActivity>());
  open(UserOptionManagerLayer::create());
  chooseArea();
  tap(pictures::kChooseButton);
  tap(pictures::kChooseButton);
  EXPECT_EQ(stored().option.id, "12");
  // Two choices still leave one step back to the opener, and comparing pointers shows that it is
  // the same page, not a new one.
  back();
  EXPECT_EQ(front<XBarActivity>(), opener);
}

TEST_F(PickUp, OddElementsStillGiveRows) {
  // The null element and the number in place of a list come before the good city, so reading has
  // to go on past them. The point has no name and a numeric telephone, yet its row shows 名称 and
  // 12345.
  shop.replaceNext("pickUpPoints", R"({"state":true,"data":{"Address":[null,{"city":"空城","circle":7},
      {"city":"上海","circle":[{"circle":"徐汇区"}]}]}})");
  shop.replaceNext("addr_info", R"({"state":true,"data":{"Address":[{"addr_id":5,"tel":12345}]}})");
  tap(pictures::kTabPickUp);
  tap("空城");
  chooseArea();
  EXPECT_TRUE(shows("名称"));
  EXPECT_TRUE(shows("电话：12345"));
}

TEST_F(PickUp, TheChosenStoreGoesWithTheNextProductRequest) {
  open(engine::make<SelectPlaceManager>());
  shot("stores");
  tap("Pelmora 杭州店");
  tap("蔬菜");
  EXPECT_EQ(shop.requests("cat_pros").back().field("storeid"), "2");

  shop.dropNext("company_lists");
  open(engine::make<SelectPlaceManager>());
  EXPECT_EQ(lastToast(), "网络错误");
}

TEST_F(PickUp, TheCircleViewAsksForTheAreas) {
  show(engine::make<SelectCircleView>());
  EXPECT_EQ(shop.requests("pickUpPoints").size(), 1u);
}

}  // namespace

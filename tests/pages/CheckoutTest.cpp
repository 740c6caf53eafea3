/*
 * Takes orders through both checkouts, the one for the basket and the one that buys a single
 * product at once, and checks the request sent, the payment asked of the host and the page left in
 * front. The fixture signs in and fills the address list and the basket, and the tests then change
 * one condition each or a few in turn. Many of them steer the moment at which a reply arrives,
 * since the customer may have left the page, changed the basket or signed out by then. Login,
 * balance, addresses and basket live outside the pages, so a page in front has to follow changes
 * made elsewhere.
 */
#include "app/Navigation.h"
#include "app/Pictures.h"
#include "app/XMain.h"
#include "pages/home/HomePage.h"
#include "pages/home/UserOptionManagerLayer.h"
#include "pages/shop/OrderView.h"
#include "pages/shop/SelectAddressLayer.h"
#include "pages/shop/ServerShopSureLayer.h"
#include "pages/shop/ShopSureLayer.h"
#include "pages/shop/ShopSureView.h"
#include "pages/user/BalanceLayer.h"
#include "pages/user/LoginLayer.h"
#include "pages/user/UserMainLayer.h"
#include "store/PlaceDataManager.h"
#include "tests/pages/ShoppingTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Checkout : public ShoppingTest {
 protected:
  // Common start: 2 apples and 1 banana, 3 units for 33.10, with home as the address that a
  // checkout shows by itself. The base class has to be set up first.
  void SetUp() override {
    ShoppingTest::SetUp();
    signIn();
    addresses().setAddressList({home, parents});
    basket().addOrder(apples(2));
    basket().addOrder(bananas(1));
  }

  void openCheckout() { open(ShopSureLayer::create()); }
  void openCheckoutAndChoose(const std::string& service) {
    openCheckout();
    // The pay types are folded away at first, so the header must be tapped before one of them can
    // be.
    tap("支付方式");
    tap(service);
  }
  void submit() { tap("提交订单"); }
  // Sends the order, and goes back before its reply comes.
  void submitAndLeave() {
    // The replies are held before the tap; otherwise the order could be answered while its page is
    // still in front.
    hold();
    submit();
    back();
    ASSERT_FALSE(front<CheckoutPage>());
    release();
  }
  void submitTwiceAtOnce() {
    // The second tap follows before the first one's order has settled, as with a quick double tap.
    tapWithoutSettling("提交订单");
    submit();
  }
  std::size_t ticks() const { return matches(pictures::kRadioOn).size(); }
  // Covers the checkout while `change` is made, as the pages that it opens do.
  void whileCovered(const std::function<void()>& change) {
    open(engine::make<XBarActivity>());
    change();
    back();
  }
};

TEST_F(Checkout, WhatTheScreenShowsIsOrderedAndHandedOverForPayment) {
  openCheckoutAndChoose("微信支付");
  // The pick-up point is set while another page lies on top, so the checkout has to take it up on
  // its return. The name goes to the screen, and 15 goes into the order as pupoint.
  whileCovered([] { PlaceDataManager::getIntanse()->option = {"张江店", "15"}; });
  tap("订单备注");
  // The note holds & and =, which also separate form fields. It must arrive whole as beizhu and
  // not add a field named a.
  fill("备注", "少放袋子&a=b");
  for (const char* text : {"林小满", "13800000000", "自提点：张江店", "数量：2", "总价 ¥33.10"}) {
    EXPECT_TRUE(shows(text)) << text;
  }
  shot("checkout-open");
  submit();

  ASSERT_EQ(orders().size(), 1u);
  EXPECT_THAT(orders()[0].fields, testing::IsSupersetOf(demo::Fields{{"address", home.address},
                                                                     {"truename", "林小满"},
                                                                     {"tel", "13800000000"},
                                                                     {"pupoint", "15"},
                                                                     {"beizhu", "少放袋子&a=b"},
                                                                     {"zfway", "1"},
                                                                     {"dining", "1"}}));
  // The order's number is used both in the title and as the payment's reference. The last argument
  // names the service: 1 here for 微信支付, while the tests with 支付宝 expect 0.
  EXPECT_THAT(hostCalls("PayOrder"),
              ElementsAre(Arguments{"Pelmora:cart-90001", "花费", "33.10", "cart-90001",
                                    shop.origin() + "/App/Product/notify", "1"}));
  EXPECT_EQ(lastToast(), "下单成功");
  EXPECT_THAT(basket().getAllShopping(), IsEmpty());
  EXPECT_TRUE(front<UserMainLayer>());
  // One step back reaches the home page, so the finished checkout is no longer beneath the user
  // page.
  back();
  EXPECT_TRUE(front<HomePage>());
}

TEST_F(Checkout, TheAmountToPayIsTheShopsOwn) {
  openCheckoutAndChoose("支付宝");
  // The basket comes to 33.10, but the reply lists 2 * 3.5. The payment must be 7.00 and carry the
  // reply's number, 88.
  shop.replaceNext("orderCart",
                   R"({"state":true,"data":{"state":true,"cid":88,"carts":[{"count":2,"price":3.5}]}})");
  submit();
  EXPECT_THAT(hostCalls("PayOrder"),
              ElementsAre(ElementsAre(testing::_, "花费", "7.00", "cart-88", testing::_, "0")));
}

TEST_F(Checkout, NoPaymentIsAskedForWithoutTheOrdersNumberAndItsWholeAmount) {
  // In turn: no number, no lines, a line without a price, one without a count, a negative price,
  // and 2 * 3e38, which is beyond the largest float of about 3.4e38. The shop has accepted the
  // order in each case, so the page still moves on, but no payment may start.
  for (const std::string order :
       {R"("carts":[{"count":2,"price":3.5}])", R"("cid":88,"carts":[])",
        R"("cid":88,"carts":[{"count":2,"price":3.5},{"count":1}])", R"("cid":88,"carts":[{"price":3.5}])",
        R"("cid":88,"carts":[{"count":2,"price":-3.5}])", R"("cid":88,"carts":[{"count":2,"price":3e38}])"}) {
    // An accepted order takes its lines out of the basket, so each round needs a new one.
    basket().addOrder(apples(1));
    openCheckoutAndChoose("支付宝");
    shop.replaceNext("orderCart", R"({"state":true,"data":{"state":true,)" + order + "}}");
    submit();
    EXPECT_EQ(lastToast(), "网络错误") << order;
    EXPECT_TRUE(front<UserMainLayer>()) << order;
  }
  EXPECT_THAT(hostCalls("PayOrder"), testing::IsEmpty());
}

TEST_F(Checkout, AsksForALoginThenAnAddressThenAPayType) {
  // The parents' address alone is not taken by itself. It counts only once it is selected, which
  // gives the middle check something to refuse.
  addresses().setAddressList({parents});
  openCheckout();
  shot("checkout-no-address");
  XMain::getInstance()->quitSystem();
  submit();
  EXPECT_EQ(lastToast(), "亲，您还没登录哦");
  EXPECT_TRUE(front<LoginLayer>());

  back();
  signIn();
  submit();
  EXPECT_EQ(lastToast(), "亲，您还没有收货地址哦");

  addresses().selectAddress(parents.addr_id);
  EXPECT_TRUE(shows("林建国"));
  submit();
  EXPECT_EQ(lastToast(), "亲，请选择付款方式");
  EXPECT_THAT(orders(), IsEmpty());
}

TEST_F(Checkout, SwitchingTheBalanceOffAsksForAPayTypeAgain) {
  openCheckoutAndChoose("支付宝");
  tap("使用余额");
  // The first tap puts the balance in place of 支付宝, and the second takes it off again. The earlier
  // choice does not come back, so nothing is ticked.
  tap("使用余额");
  EXPECT_EQ(ticks(), 0u);
  submit();
  EXPECT_EQ(lastToast(), "亲，请选择付款方式");
  EXPECT_THAT(orders(), IsEmpty());
}

TEST_F(Checkout, OnlyThePayTypeChosenLastIsTicked) {
  openCheckoutAndChoose("支付宝");
  for (const char* choice : {"使用余额", "微信支付", "支付宝"}) {
    tap(choice);
    EXPECT_EQ(ticks(), 1u) << choice;
    // One tick is not enough: it must also stand level with the row just tapped.
    EXPECT_NEAR(match(pictures::kRadioOn).frame.centre().y, match(choice).frame.centre().y, 1) << choice;
  }
}

TEST_F(Checkout, TheBalanceMustCoverTheTotalToTheCent) {
  basket().clearOrder();
  // 3 * 12.80 + 3 * 13.60 = 79.20, but the float sum lies slightly above 79.2. A plain comparison
  // would refuse a balance of 79.20, so the check has to work in whole cents.
  basket().addOrder(apples(3));
  basket().addOrder(line("104", 3, 13.6f, "赣南脐橙"));
  std::string& balance = XMain::getInstance()->getUserInfo().money;
  ASSERT_GT(basket().totals().price, 79.2f) << "the sum must be one that floats round up";
  openCheckout();
  tap("使用余额");
  // One cent short, no amount at all, and text that parses as a number for which comparisons are
  // false. None of them may let the order go out.
  for (const char* tooLittle : {"79.19", "", "nan"}) {
    balance = tooLittle;
    submit();
    EXPECT_TRUE(finds("余额不足")) << tooLittle;
  }
  EXPECT_THAT(orders(), IsEmpty());

  balance = "79.20";
  submit();
  ASSERT_EQ(orders().size(), 1u);
  EXPECT_EQ(orders()[0].field("zfway"), "3");
  EXPECT_THAT(hostCalls("PayOrder"), IsEmpty());
  EXPECT_TRUE(front<UserMainLayer>());
}

TEST_F(Checkout, AFailedOrderLeavesTheBasketAndCanBeSentAgainButOnlyOnceAtATime) {
  openCheckoutAndChoose("支付宝");
  const std::string before = basket().getSubOrder();
  // An empty body, a body that is not JSON, a refusal in the outer state, and a refusal in the
  // inner state under an outer true.
  const std::vector<std::string> failures{"", "<html>", R"({"state":false})",
                                          R"({"state":true,"data":{"state":false,"carts":[]}})"};
  for (const std::string& failure : failures) {
    shop.replaceNext("orderCart", failure);
    submit();
    EXPECT_EQ(basket().getSubOrder(), before) << failure;
    ASSERT_TRUE(front<ShopSureLayer>()) << failure;
  }
  submitTwiceAtOnce();
  // The failed tries count as requests too: 4 failures and one accepted order make 5. The double
  // tap adds only one, and only that one is paid.
  EXPECT_EQ(orders().size(), failures.size() + 1);
  EXPECT_EQ(hostCalls("PayOrder").size(), 1u);
}

TEST_F(Checkout, AnOrderPaidFromTheBalanceIsNotChargedAgainAfterALateChoice) {
  openCheckoutAndChoose("使用余额");
  tapWithoutSettling("提交订单");
  // The order is already on its way as paid from the balance. What happens after the reply must
  // follow the pay type that was sent, not the one ticked now; otherwise the customer would pay
  // twice.
  tap("支付宝");
  ASSERT_EQ(orders().size(), 1u);
  EXPECT_EQ(orders()[0].field("zfway"), "3");
  EXPECT_THAT(hostCalls("PayOrder"), IsEmpty());
}

TEST_F(Checkout, AnOrderLeftBeforeItsReplyIsPaidOnceAndEmptiesTheBasket) {
  openCheckoutAndChoose("支付宝");
  submitAndLeave();
  EXPECT_EQ(orders().size(), 1u);
  // The reply does its work without its page: the payment is asked for and the basket emptied,
  // while the home page stays in front.
  EXPECT_THAT(hostCalls("PayOrder"),
              ElementsAre(ElementsAre("Pelmora:cart-90001", "花费", "33.10", "cart-90001", testing::_, "0")));
  EXPECT_EQ(lastToast(), "下单成功");
  EXPECT_THAT(basket().getAllShopping(), IsEmpty());
  EXPECT_TRUE(front<HomePage>());
}

TEST_F(Checkout, NoCheckoutSendsTheBasketAgainWhileOrAfterItIsOrdered) {
  openCheckoutAndChoose("支付宝");
  hold();
  submit();
  back();
  openCheckoutAndChoose("支付宝");
  // The first order is still unanswered and its lines are still in the basket. This tap must send
  // nothing, which the single order counted at the end confirms.
  submit();
  release();
  ASSERT_TRUE(front<ShopSureLayer>());
  // The checkout in front shows the basket that the order has taken.
  EXPECT_TRUE(shows("总价 ¥0.00"));
  EXPECT_FALSE(shows("数量："));
  submit();
  EXPECT_EQ(lastToast(), "亲，您的菜篮子还是空的");
  EXPECT_EQ(orders().size(), 1u);
  EXPECT_EQ(hostCalls("PayOrder").size(), 1u);
}

TEST_F(Checkout, AfterAnOrderFromTheBalanceThePagesAndTheCheckUseTheShopsBalance) {
  openCheckout();
  tap("使用余额");
  submit();
  ASSERT_TRUE(front<UserMainLayer>());
  // 176.80: less than the balance at login, more than what is left of it.
  basket().addOrder(line("104", 13, 13.6f, "赣南脐橙"));
  openCheckout();
  // 200.00 at login less 33.10 leaves 166.90.
  EXPECT_TRUE(shows("166.90"));
  tap("使用余额");
  submit();
  EXPECT_EQ(lastToast(), "余额不足");
  EXPECT_EQ(orders().size(), 1u);
  navigation::wrap(BalanceLayer::create());
  settle();
  EXPECT_TRUE(shows("166.90元"));
}

TEST_F(Checkout, PagesThatShowTheBalanceFollowItWhenItComesLate) {
  // The new balance comes with a checklogin reply after the order. Holding that one back lets the
  // order finish while the old 200.00 is still shown.
  holdReply("checklogin");
  openCheckout();
  tap("使用余额");
  submit();
  basket().addOrder(apples(1));
  openCheckout();
  tap("使用余额");
  navigation::wrap(BalanceLayer::create());
  settle();
  EXPECT_TRUE(shows("200.00元"));
  // Two pages are open now, the balance page and the checkout beneath it. Both have to change to
  // 166.90 without being opened again.
  releaseReply("checklogin");
  EXPECT_TRUE(shows("166.90元"));
  back();
  EXPECT_TRUE(shows("166.90"));
  submit();
  EXPECT_EQ(orders().size(), 2u);
  EXPECT_EQ(orders().back().field("zfway"), "3");
}

TEST_F(Checkout, OnlyTheShopsOwnAnswerForThisCustomerChangesTheBalance) {
  const std::string uid = XMain::getInstance()->getUserIDInfo().uid;
  // The braces are left open so that a case can add the money field or close the object without
  // it.
  const std::string profile = R"({"state":true,"data":{"state":true,"uid":")" + uid + R"(")";
  // Only the first reply has a good state, this customer's uid and an amount. The others lack one
  // of these or are no profile at all, and must leave 200.00 as it was.
  const std::pair<std::string, std::string> cases[]{
      {profile + R"(,"money":"12.34"}})", "12.34"},
      {"<html>", "200.00"},
      {R"({"state":true,"data":{"state":false,"message":"用户名或密码错误"}})", "200.00"},
      {R"({"state":true,"data":{"state":true,"uid":"999","money":"1.00"}})", "200.00"},
      {profile + "}}", "200.00"},
      {R"({"state":true,"data":[]})", "200.00"},
  };
  for (const auto& [reply, balance] : cases) {
    XMain::getInstance()->getUserInfo().money = "200.00";
    basket().addOrder(apples(1));
    openCheckout();
    tap("使用余额");
    shop.replaceNext("checklogin", reply);
    submit();
    // The order itself was accepted, so a bad balance reply changes neither its toast nor the
    // login.
    EXPECT_EQ(XMain::getInstance()->getUserInfo().money, balance) << reply;
    EXPECT_EQ(lastToast(), "下单成功，已用余额支付") << reply;
    EXPECT_TRUE(XMain::getInstance()->isLogin()) << reply;
  }
}

TEST_F(Checkout, AnOrderAnsweredAfterItsCustomerLeftOnlyTakesItsLinesOutOfTheBasket) {
  openCheckout();
  tap("使用余额");
  hold("orderCart");
  submit();
  back();
  // The order is still unanswered when the customer changes. Balance and request count are read
  // after the change, so that what the change itself does is not put down to the late reply.
  changeCustomer();
  const std::string balance = XMain::getInstance()->getUserInfo().money;
  const std::size_t balanceChecks = shop.requests("checklogin").size();
  forgetHostCalls();
  release("orderCart");
  EXPECT_THAT(hostLines(), IsEmpty());
  EXPECT_EQ(XMain::getInstance()->getUserInfo().money, balance);
  EXPECT_EQ(shop.requests("checklogin").size(), balanceChecks);
  EXPECT_THAT(basket().getAllShopping(), IsEmpty());
  EXPECT_TRUE(front<UserMainLayer>());

  basket().addOrder(apples(1));
  openCheckout();
  // Names and balances of the customer who left must not appear in the next one's checkout.
  for (const char* theirs : {"林小满", "林建国", "166.90", "200.00"}) EXPECT_FALSE(shows(theirs)) << theirs;
  EXPECT_TRUE(shows("收货信息"));
}

TEST_F(Checkout, TheCheckoutInFrontShowsALateEditOfItsAddress) {
  const struct {
    std::string name;
    bool stillDefault;
    std::string shotName;
  } cases[] = {{"林大满", true, "checkout-late-edit"}, {"林三满", false, "checkout-late-edit-not-default"}};
  openCheckout();
  std::string shown = home.consignee;
  for (const auto& [name, stillDefault, shotName] : cases) {
    SCOPED_TRACE(name);
    // Taps the name shown now and keeps the new one for the next round: 林小满 first, then 林大满.
    tap(std::exchange(shown, name));
    tap("编辑");
    fill("联系人(必填)", name);
    if (!stillDefault) tap(pictures::kRadioOn);
    hold();
    tap("保存");
    // Two steps back, over the edit page and the address list, bring the checkout to the front
    // before the edit is answered.
    back();
    back();
    ASSERT_TRUE(front<ShopSureLayer>());
    release();
    EXPECT_EQ(shows(name), stillDefault);
    EXPECT_EQ(shows("收货信息"), !stillDefault);
    EXPECT_FALSE(shows(home.consignee));
    shot(shotName);
  }
  tap("使用余额");
  submit();
  EXPECT_EQ(lastToast(), "亲，您还没有收货地址哦");
  EXPECT_THAT(orders(), IsEmpty());
}

TEST_F(Checkout, TheDeliveryRowFollowsAnEditAndADeletion) {
  openCheckout();
  shot("checkout");
  AddressInfo edited = home;
  edited.consignee = "林大满";
  whileCovered([&] { addresses().editAddress(edited); });
  EXPECT_TRUE(shows("林大满"));
  EXPECT_FALSE(shows("林小满"));

  whileCovered([&] { addresses().removeAddress(home.addr_id); });
  // With home deleted, the row falls back to its placeholder. The parents' address does not step
  // in for it.
  tap("收货信息");
  EXPECT_TRUE(front<SelectAddressLayer>());
}

TEST_F(Checkout, SectionsFoldUnderTheirHeaders) {
  openCheckout();
  EXPECT_FALSE(shows("支付宝"));
  const float toggle = match("使用余额").frame.top();
  tap("支付方式");
  // Screen y grows upwards, so the unfolded pay types push the balance row down by 210.
  EXPECT_FLOAT_EQ(match("使用余额").frame.top(), toggle - 210);
  tap("商品列表");
  EXPECT_FALSE(shows("数量："));
  tap("自提点：");
  EXPECT_TRUE(front<UserOptionManagerLayer>());
}

// Inherits the filled basket on purpose: its 3 units must still be there after a product has been
// bought on its own.
class BuyNow : public Checkout {
 protected:
  void openBuyNow() { open(ServerShopSureLayer::create(line("114", 3, 2.5f, "安岳黄柠檬"))); }
};

TEST_F(BuyNow, OrdersItsOwnProductOnceAndLeavesTheBasket) {
  openBuyNow();
  // 3 * 2.50 = 7.50; the 33.10 of the basket plays no part.
  EXPECT_TRUE(shows("总价：¥7.50"));
  submit();
  EXPECT_EQ(lastToast(), "亲，请选择付款方式");

  tap("支付方式");
  shot("buy-now-pay-types");
  tap(pictures::kPayLabelCash);
  shot("buy-now");
  submitTwiceAtOnce();
  ASSERT_EQ(orders().size(), 1u);
  EXPECT_EQ(orders()[0].field("submit_order"), R"([{"catid":114,"count":3,"price":2.5,"spec_id":2}])");
  EXPECT_EQ(basket().totals().count, 3);
  EXPECT_TRUE(front<UserMainLayer>());
}

TEST_F(BuyNow, AnOrderLeftBeforeItsReplyIsStillToldAndLeavesTheBasket) {
  openBuyNow();
  tap("支付方式");
  tap(pictures::kPayLabelCash);
  submitAndLeave();
  EXPECT_EQ(orders().size(), 1u);
  EXPECT_EQ(lastToast(), "下单成功");
  EXPECT_EQ(basket().totals().count, 3);
  EXPECT_TRUE(front<HomePage>());
}

TEST_F(BuyNow, SendsItsOwnDigitForEachPayType) {
  openBuyNow();
  // The section's header shows the nameplate of the type chosen last, so each round has to open
  // the section by what the round before left there.
  std::string shown = "支付方式";
  // These digits differ from the basket checkout's, where 微信支付 sends 1 and the balance 3.
  for (const auto& [nameplate, digit] : {std::pair{pictures::kPayLabelCash, "2"},
                                         {pictures::kPayLabelAlipay, "1"},
                                         {pictures::kPayLabelWeChat, "0"}}) {
    tap(std::exchange(shown, nameplate));
    tap(nameplate);
    // A dropped reply makes the order fail, which keeps the page open for the next pay type.
    shop.dropNext("orderCart");
    submit();
    ASSERT_EQ(lastToast(), "网络错误");
    EXPECT_EQ(orders().back().field("zfway"), digit);
  }
}

TEST_F(BuyNow, ShowsTheAddressThatTheOrderGoesTo) {
  openBuyNow();
  addresses().selectAddress(parents.addr_id);
  EXPECT_TRUE(shows(parents.address));
  // Once the list is empty, the row must ask for an address again and not keep the one it showed.
  whileCovered([&] { addresses().clear(); });
  tap("选择地址");
  EXPECT_TRUE(front<SelectAddressLayer>());
}

TEST_F(Checkout, OnlyAGoodsFileCallsForAReload) {
  // Creates both views anew at each call, so the second round does not rely on what the first ones
  // saw.
  const auto answers = [] {
    return std::array{ShopSureView::create()->isReloadGoods(),
                      OrderView::create(OrderStatus::Paid)->isReloadGoods()};
  };
  EXPECT_THAT(answers(), testing::Each(false));
  // The file is empty: that it exists is enough, whatever it holds.
  writeData("Data/data.txt", "");
  EXPECT_THAT(answers(), testing::Each(true));
}

}  // namespace

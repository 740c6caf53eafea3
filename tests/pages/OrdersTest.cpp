/*
 * Checks the order list, the order detail page and the form that takes the reason for a refund, a
 * return or a cancellation. Each test is signed in by SetUp() and starts from the demo customer's
 * orders or from a list that it writes itself with listed() and reply(). Buttons are then tapped,
 * sometimes twice before anything settles, and the shop's record of requests shows what was sent
 * and how often. Many tests end in expectOnlyTheListOpen(), which checks the stack of pages and
 * closes the list on the way.
 */
#include "app/Navigation.h"
#include "app/Pictures.h"
#include "app/XLoadingLayer.h"
#include "pages/home/ActivityInfoLayer.h"
#include "pages/home/HomePage.h"
#include "pages/shop/CalcelOrderLayer.h"
#include "pages/shop/OrderActions.h"
#include "pages/shop/OrderInfoActivity.h"
#include "pages/shop/OrderLayer.h"
#include "store/OrderDataManager.h"
#include "tests/support/AppTest.h"
#include "widgets/Layout.h"
#include "widgets/XMessageBox.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::SizeIs;

// One piece at 12.8, so an order made of it totals 12.80.
constexpr auto kOneApple = R"([{"catid":"101","pname":"苹果","count":1,"price":12.8}])";

std::string reply(const std::string& members) {
  // The members go inside data, next to login_state. A "state" given here is therefore the inner
  // one, which carries the shop's decision, while the outer one stays true.
  return R"({"state":true,"data":{"login_state":1,)" + members + "}}";
}

std::string listed(const std::string& id, const std::string& handled, const std::string& products = kOneApple,
                   const std::string& dining = "0") {
  // The products are inserted as raw JSON, so a test can pass null or an empty list. The other
  // values are put in quotes and arrive as text.
  return R"({"id":")" + id + R"(","handled":")" + handled + R"(","dining":")" + dining + R"(","pros":)" +
         products + "}";
}

// The demo customer has order 80004 unpaid, 80003 paid and 80002 completed, with two products each.
class Orders : public AppTest {
 protected:
  using AppTest::AppTest;

  void SetUp() override {
    // The app has to be launched before anybody can sign in, so the base SetUp() comes first.
    AppTest::SetUp();
    signIn();
  }

  void openList(OrderStatus status = OrderStatus::Unpaid) { open(OrderLayer::create(status)); }
  void openListOf(const std::string& orders, OrderStatus status = OrderStatus::Unpaid) {
    // Queued before the page is made, because opening the list is what sends the request.
    shop.replaceNext("my", reply(R"("orders":[)" + orders + "]"));
    openList(status);
  }
  // Taps the quantity of a product on the list, which opens the order that it belongs to.
  void openDetail() { tap("数量：2"); }
  void openRefundForm() {
    openList(OrderStatus::Paid);
    tap(pictures::kRefundButton);
  }
  // The form's button has the same words as its title.
  void submit() { tap(pictures::kSaveButton); }
  void askForARefund() {
    openRefundForm();
    tap("不想买了");
    submit();
  }
  // Deletes the first order that the page in front offers to delete, and confirms the question. It
  // works from the list and from the detail page.
  void deleteOrder() {
    tap(pictures::kDeleteOrderButton);
    tap("是");
  }
  // Keeps the shown texts that contain the part, in their order on screen, so a caller can compare
  // a whole column such as the order numbers.
  std::vector<std::string> textsWith(const std::string& part) const {
    std::vector<std::string> texts = shownTexts();
    std::erase_if(texts, [&](const std::string& text) { return text.find(part) == std::string::npos; });
    return texts;
  }
  std::size_t listRequests() const { return shop.requests("my").size(); }
  // No page was lost or left behind if the list is in front and the home page right under it.
  void expectOnlyTheListOpen() {
    EXPECT_TRUE(front<OrderLayer>());
    // Closes the list, so a test that goes on afterwards has to open it again.
    back();
    EXPECT_TRUE(front<HomePage>());
  }
};

TEST_F(Orders, EachTabAsksForItsOwnOrders) {
  openList();
  EXPECT_THAT(textsWith("订单号"), ElementsAre("订单号：80004"));
  shot("orders-unpaid");
  tap("未支付");
  // Tapping the tab that is already open asks for nothing.
  EXPECT_EQ(listRequests(), 1u);
  tap("已完成");
  EXPECT_THAT(textsWith("订单号"), ElementsAre("订单号：80002"));
  tap("未支付");
  EXPECT_THAT(textsWith("订单号"), ElementsAre("订单号：80004"));
}

TEST_F(Orders, TheListKeepsTheReplysOrderAndSkipsWhatDoesNotBelong) {
  // Order 1 totals 2 × 3.5 + 1 × 1.25 = 8.25: numbers written as text count, and the 7 is skipped.
  // Order 2 has another status, order 3 has null for products and the 5 is no order, so all three
  // are left out. Order 4 has an empty product list and stays, with 0.00.
  openListOf(listed("1", "0", R"([{"count":2,"price":3.5},{"count":"1","price":"1.25"},7])") + "," +
             listed("2", "1") + "," + listed("3", "0", "null") + ",5," + listed("4", "0", "[]"));
  EXPECT_THAT(textsWith("订单号"), ElementsAre("订单号：1", "订单号：4"));
  EXPECT_THAT(textsWith("合计"), ElementsAre("合计：8.25", "合计：0.00"));
}

TEST_F(Orders, OnlyAReplyWithoutAListSaysThatThereAreNoOrders) {
  openList();
  const auto reloadWith = [&](const std::string& body) {
    shop.replaceNext("my", body);
    // The event makes the open list ask again, so it gets the queued body without a new page.
    engine::post(events::kDeleteOrder, nullptr);
    settle();
  };
  reloadWith("<html>");
  EXPECT_EQ(lastToast(), "网络错误");
  EXPECT_TRUE(shows("80004"));
  // An empty list clears the page without the hint, and null brings the hint up. The unreadable
  // reply before them left the old orders in place.
  reloadWith(reply(R"("orders":[])"));
  EXPECT_FALSE(shows("80004") || shows("暂无订单"));
  reloadWith(reply(R"("orders":null)"));
  EXPECT_TRUE(shows("暂无订单"));
  shot("orders-none");
}

TEST_F(Orders, AnotherTabIsShownFromItsTop) {
  const auto many = [](const std::string& handled) {
    std::string orders = listed("1", handled);
    for (int id = 2; id <= 9; ++id) orders += "," + listed(std::to_string(id), handled);
    return orders;
  };
  // Nine orders, so that the list has to scroll to its last one. The new tab must put its first
  // order at the height measured before the scrolling.
  openListOf(many("0"));
  const float top = match("订单号：1").frame.top();
  reach("订单号：9");
  shop.replaceNext("my", reply(R"("orders":[)" + many("1") + "]"));
  tap("已支付");
  EXPECT_FLOAT_EQ(match("订单号：1").frame.top(), top);
}

TEST_F(Orders, PayingAgainHandsTheShownTotalToTheOrdersOwnService) {
  // Five orders that differ in their dining value. "0" and "1" are handed over unchanged, "2"
  // becomes service "0", and the last two orders start no payment. The amount is the total on the
  // card, for order 51 3 × 0.7 = 2.10.
  openListOf(listed("50", "0", kOneApple, "0") + "," +
             listed("51", "0", R"([{"count":3,"price":0.7}])", "1") + "," +
             listed("52", "0", kOneApple, "2") + "," + listed("53", "0", kOneApple, "3") + "," +
             listed("54", "0", kOneApple, ""));
  EXPECT_TRUE(shows("合计：2.10"));
  for (int card = 1; card <= 5; ++card) tap(pictures::kPayOrderButton, card);

  const auto payment = [&](const std::string& trade, const char* amount, const char* service) {
    return Arguments{
        "Pelmora:" + trade, "花费", amount, trade, shop.origin() + "/App/Product/notify", service};
  };
  EXPECT_THAT(hostCalls("PayOrder"),
              ElementsAre(payment("cart-50", "12.80", "0"), payment("cart-51", "2.10", "1"),
                          payment("cart-52", "12.80", "0")));
  // Two cards start no payment, but only one of them gives this toast.
  EXPECT_THAT(toasts(), ElementsAre("余额支付订单无法再次支付"));
  expectOnlyTheListOpen();
}

TEST_F(Orders, AnOrderIsDeletedOnceAndOnlyWhenConfirmed) {
  // Puts a local record of the order in place, so the last check can show that the deletion
  // removes it as well.
  OrderDataManager::getIntanse()->addOrder({.id = "80004"});
  openList();
  tap(pictures::kDeleteOrderButton);
  tap("否");
  EXPECT_THAT(shop.requests("deleteOrder"), IsEmpty());

  tap(pictures::kDeleteOrderButton);
  // The second tap comes before the first has settled. Only one request may go out.
  tapWithoutSettling("是");
  tap("是");
  ASSERT_THAT(shop.requests("deleteOrder"), SizeIs(1));
  EXPECT_EQ(shop.requests("deleteOrder")[0].field("id"), "80004");
  EXPECT_EQ(lastToast(), "订单已删除");
  EXPECT_TRUE(shows("暂无订单"));
  EXPECT_FALSE(OrderDataManager::getIntanse()->getOrderNumberByID("80004"));
  expectOnlyTheListOpen();
}

TEST_F(Orders, ADeletionThatIsNotGrantedLeavesThePage) {
  openList();
  openDetail();
  // A refusal, a reply without a state and an empty body. None of them closes the page, and
  // together they give two toasts; the title "?" of the stateless reply is not told.
  for (const std::string& body :
       {reply(R"("state":false,"metaTitle":"不能删除")"), reply(R"("metaTitle":"?")"), std::string{}}) {
    shop.replaceNext("deleteOrder", body);
    deleteOrder();
    EXPECT_TRUE(front<OrderInfoActivity>()) << body;
  }
  EXPECT_THAT(toasts(), ElementsAre("不能删除", "网络错误"));
  deleteOrder();
  expectOnlyTheListOpen();
}

TEST_F(Orders, ADialogThatWentFirstDoesNotTakeTheListWithIt) {
  openList();
  tap(pictures::kDeleteOrderButton);
  ASSERT_TRUE(front<XMessageBox>());
  tapWithoutSettling("否");
  // Back is pressed before the answer to the dialog has settled. The two together may close the
  // dialog but not the list below it.
  back();
  expectOnlyTheListOpen();
}

TEST_F(Orders, TheDetailPageShowsTheOrderAndGivesWayToTheListAfterAForm) {
  openList(OrderStatus::Paid);
  openDetail();
  using testing::StartsWith;
  EXPECT_THAT(textsWith("："), ElementsAre("订单号：80003", StartsWith("时间：2"), "收货人：林小满",
                                           testing::MatchesRegex("自提点：.+"), "电话：13800000000",
                                           "数量：2", "数量：1", StartsWith("合计：")));
  shot("order-detail");
  const auto* page = front<OrderInfoActivity>();
  tap("数量：2");
  // Compared by address: the same quantity text opens the detail page on the list, but here it
  // must not open another one.
  EXPECT_EQ(front<OrderInfoActivity>(), page);

  tap(pictures::kRefundButton);
  // Back from the form leads to the list and not to the detail page, and the list is asked for a
  // second time.
  back();
  EXPECT_EQ(listRequests(), 2u);
  expectOnlyTheListOpen();
}

TEST_F(Orders, ACancelledOrderOffersNothing) {
  // The order has one product with default values, so buttons that belong to a product would have
  // a row to appear in.
  open(OrderInfoActivity::createWithID({.pros = {{}}}, OrderStatus::Cancelled));
  EXPECT_TRUE(shows("已取消"));
  for (const char* button : {pictures::kPayOrderButton, pictures::kDeleteOrderButton, pictures::kRefundButton,
                             pictures::kReturnButton}) {
    EXPECT_THAT(matches(button), IsEmpty()) << button;
  }
}

TEST_F(Orders, ARefundIsAskedOnceForTheTappedProductWithTheMarkedReason) {
  openRefundForm();
  EXPECT_FALSE(shows("退货政策"));
  // Submitting without a marked reason only brings the toast below; no request is sent, as the
  // later count of one shows.
  submit();
  EXPECT_EQ(lastToast(), "请选择一条原因");
  tap("其他原因", 1);
  tap("其他原因", 2);
  type("不会发送");
  // Marking another reason afterwards takes the mark from the typed one. The text stays unsent,
  // and beizhu carries the reason marked last.
  tap("重复下单");
  EXPECT_THAT(matches(pictures::kRadioOn), SizeIs(1));
  shot("order-refund");
  tapWithoutSettling(pictures::kSaveButton);
  submit();

  ASSERT_THAT(shop.requests("refund"), SizeIs(1));
  // The request has more fields than these, so only the ones that matter are looked for. 302 is
  // the order's first product, whose button was tapped.
  EXPECT_THAT(shop.requests("refund")[0].fields,
              IsSupersetOf(demo::Fields{{"id", "80003"}, {"pids", "302"}, {"beizhu", "重复下单"}}));
  EXPECT_TRUE(shows("退款处理中"));
  shot("orders-paid");
  expectOnlyTheListOpen();
}

TEST_F(Orders, AReturnShowsThePolicyAndSendsTheCustomersOwnReason) {
  openList(OrderStatus::Completed);
  // The second return button belongs to the second product, hence 301 in the request below.
  tap(pictures::kReturnButton, 2);
  tap("其他原因", 1);
  tap("其他原因", 2);
  // The & and = would split the field if they were not encoded; the shop has to receive the reason
  // in one piece.
  type("压坏了&a=b");
  // The first tap on the policy gets a reply without an article, so it takes a second tap to open
  // it.
  shop.replaceNext("article", reply(R"("article":[])"));
  tap("退货政策");
  tap("退货政策");
  EXPECT_TRUE(front<ActivityInfoLayer>());
  back();
  // The mark has to survive the visit to the policy page.
  EXPECT_THAT(matches(pictures::kRadioOn), SizeIs(1));
  shot("order-return");
  submit();

  ASSERT_THAT(shop.requests("refund"), SizeIs(1));
  EXPECT_THAT(shop.requests("refund")[0].fields,
              IsSupersetOf(demo::Fields{{"id", "80002"}, {"pids", "301"}, {"beizhu", "压坏了&a=b"}}));
  EXPECT_TRUE(shows("退货处理中"));
}

TEST_F(Orders, ARefusedRequestSaysWhyAndCanBeSentAgain) {
  openRefundForm();
  tap("不想买了");
  for (const std::string& body :
       {reply(R"("state":false,"message":"已发货","metaTitle":"标题")"),
        reply(R"("state":false,"metaTitle":"已过期")"), reply(R"("state":false)"), std::string{}}) {
    shop.replaceNext("refund", body);
    submit();
    ASSERT_TRUE(shows("取消原因")) << body;
  }
  EXPECT_THAT(toasts(), ElementsAre("已发货", "已过期", "网络错误"));
  // A reply without an inner state counts as granted here, although the same gap in the answer to
  // a deletion leaves that page open.
  shop.replaceNext("refund", reply(R"("message":"no state")"));
  submit();
  expectOnlyTheListOpen();
}

TEST_F(Orders, OnlyAGrantedWithdrawalLeavesTheDetailPage) {
  askForARefund();
  openDetail();
  shop.replaceNext("cancel", reply(R"("state":false,"message":"退款已完成")"));
  tap(pictures::kWithdrawButton);
  EXPECT_EQ(lastToast(), "退款已完成");
  EXPECT_TRUE(front<OrderInfoActivity>());

  // Two taps before the first has settled send one request. With the refused attempt above that
  // makes two in all.
  tapWithoutSettling(pictures::kWithdrawButton);
  tap(pictures::kWithdrawButton);
  ASSERT_THAT(shop.requests("cancel"), SizeIs(2));
  EXPECT_THAT(shop.requests("cancel")[1].fields,
              IsSupersetOf(demo::Fields{{"id", "80003"}, {"pids", "302"}}));
  // Both products offer a refund again, so the withdrawn one is back to where it started.
  EXPECT_THAT(matches(pictures::kRefundButton), SizeIs(2));
  expectOnlyTheListOpen();
}

TEST_F(Orders, ALateWithdrawalLeavesAPageOpenedMeanwhile) {
  askForARefund();
  holdReply("cancel");
  tapWithoutSettling(pictures::kWithdrawButton);
  // The detail page opens while the withdrawal is still waiting. The late answer may update the
  // list underneath but must not close the page in front.
  openDetail();
  releaseReply("cancel");
  EXPECT_TRUE(front<OrderInfoActivity>());
  back();
  EXPECT_FALSE(shows("退款处理中"));
  expectOnlyTheListOpen();
}

// The tap may not go on while a change is under way, but it must not look as if it had done nothing.
TEST_F(Orders, ATapThatMustWaitForAChangeThatWasLeftWaitsWithTheOverlay) {
  askForARefund();
  holdReply("cancel");
  tap(pictures::kWithdrawButton);
  back();
  openList(OrderStatus::Paid);
  // The withdrawal sent from the list that was left is still waiting, so this tap opens no form.
  // The overlay shows that it was noticed.
  tap(pictures::kRefundButton);
  EXPECT_TRUE(XLoadingLayer::getInstance()->isShowing());
  EXPECT_TRUE(front<OrderLayer>());
  releaseReply("cancel");
  EXPECT_FALSE(XLoadingLayer::getInstance()->isShowing());
  // The answer lifts the overlay but does not repeat the tap that had to wait, so the customer
  // taps again.
  tap(pictures::kRefundButton);
  EXPECT_TRUE(shows("不想买了"));
}

TEST_F(Orders, AGrantedWithdrawalThatWasLeftIsToldWhereverTheCustomerIs) {
  askForARefund();
  holdReply("cancel");
  tap(pictures::kWithdrawButton);
  back();
  releaseReply("cancel");
  EXPECT_EQ(lastToast(), "申请已撤销");
  EXPECT_TRUE(front<HomePage>());
}

// The page that the deletion replaces asks for nothing more; the page that takes its place asks once.
TEST_F(Orders, ADeletionAsksForTheListOnceWhereverItIsMade) {
  // The detail page goes first because its round leaves the order in the shop. The round on the
  // list lets the shop really delete it.
  for (const bool fromTheDetailPage : {true, false}) {
    SCOPED_TRACE(fromTheDetailPage ? "from the detail page" : "from the list");
    openList();
    if (fromTheDetailPage) {
      openDetail();
      // The shop keeps the order for the next round.
      shop.replaceNext("deleteOrder", reply(R"("state":true,"metaTitle":"订单已删除")"));
    }
    // Taken after the list has loaded, so the difference of one is the request of the page that
    // takes its place.
    const std::size_t before = listRequests();
    deleteOrder();
    EXPECT_EQ(lastToast(), "订单已删除");
    EXPECT_EQ(listRequests(), before + 1);
    expectOnlyTheListOpen();
  }
}

TEST_F(Orders, AnUnpaidOrderIsDeletedOnlyAfterItsReasonWasTaken) {
  navigation::wrap(CalcelOrderLayer::create("80004", "", CalcelOrderLayer::Type::CancelUnpaid));
  settle();
  tap("不想买了");
  // Cancelling takes two requests: the reason goes out as a comment, and the deletion follows only
  // if that is accepted. The refused comment leaves the form open, so submitting again runs both.
  shop.replaceNext("comment", reply(R"("state":false)"));
  submit();
  EXPECT_EQ(lastToast(), "删除订单失败");
  EXPECT_THAT(shop.requests("deleteOrder"), IsEmpty());
  submit();
  EXPECT_THAT(shop.requests("comment").back().fields, Contains(testing::Pair("content", "不想买了")));
  EXPECT_THAT(shop.requests("deleteOrder"), SizeIs(1));
  EXPECT_TRUE(front<HomePage>());
}

class OrdersOnATallScreen : public Orders {
 protected:
  // The screen size goes through Orders to AppTest, whose constructors Orders inherits.
  OrdersOnATallScreen() : Orders({1080, 2340}) {}
};

TEST_F(OrdersOnATallScreen, LongTextsKeepToTheirPlaces) {
  const std::string id(40, '8');
  // The text ends right after "status": so that each use can add its own value and closing brace.
  // The product with 1 is the one marked as being refunded.
  const std::string product =
      R"({"pname":"很长很长很长很长很长很长很长很长的名字","count":9999,"price":88888.5,"status":)";
  openListOf(listed(id, "1", "[" + product + "0}," + product + "1}]"), OrderStatus::Paid);
  shot("orders-long");
  // The 40 digits must end before the time begins, and below the price must end before the refund
  // mark.
  EXPECT_LT(match(textsWith("订单号").at(0)).frame.right(), match(textsWith("时间").at(0)).frame.left());
  EXPECT_LT(match("88888.50").frame.right(), match("退款处理中").frame.left());
}

TEST_F(Orders, TheListItselfHasNoOrderToPay) {
  openList();
  // Called without a button there is no card to take an order from, so it ends in a toast and no
  // payment.
  front<OrderLayer>()->menuSelectClickCallback(nullptr, XTouchType::Tap);
  EXPECT_EQ(lastToast(), "订单不能为空");
  EXPECT_THAT(hostCalls("PayOrder"), IsEmpty());
}

TEST_F(Orders, TheDetailPageCanDeleteItsOrderWithoutTheCard) {
  openList();
  openDetail();
  // The button sits on a new layer and not on an order card, so the page has to delete the order
  // that it shows itself.
  front<OrderInfoActivity>()->menuDeleteClickCallback(ui::button(XLayer::create(), {}, 0), XTouchType::Tap);
  settle();
  tap("是");
  EXPECT_TRUE(shows("暂无订单"));
  expectOnlyTheListOpen();
}

}  // namespace

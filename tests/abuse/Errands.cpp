/*
 * Builds the table of errands out of small pieces. The functions at the top each return a short
 * list of steps, operator+ joins such lists, and the group functions name the shared beginnings
 * before they list their errands. Building the table touches nothing in the app: a step is a
 * closure that acts on the DrivenTest it is given when it runs, and it may run many times.
 */
#include "tests/abuse/Errands.h"

#include "app/Iconv.h"
#include "app/Navigation.h"
#include "app/Pictures.h"
#include "app/XMain.h"
#include "net/XHttp.h"
#include "pages/home/HomePage.h"
#include "pages/home/SelectCircleView.h"
#include "pages/home/SelectPlaceManager.h"
#include "pages/shop/CalcelOrderLayer.h"
#include "pages/shop/ServerShopSureLayer.h"
#include "pages/user/ChangeUseInfo.h"
#include "pages/user/ChangeUserSexLayer.h"
#include "pages/user/QuestionAndAnserLayer.h"
#include "platform/engine/Director.h"
#include "tests/support/DrivenTest.h"

namespace abuse {
namespace {

using namespace pictures;
using Steps = std::vector<Step>;

constexpr auto kApples = "烟台红富士苹果";
constexpr auto kNewPhone = "13712345678";
constexpr auto kFirstSmsCode = "583920";

// The left side is taken by value, so a shared beginning such as a login page can be extended for
// several errands and stays as it was.
Steps operator+(Steps first, const Steps& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// Wraps one closure in a list, so that operator+ can join it to others.
Steps step(Step one) { return {std::move(one)}; }

// The name is captured by copy, since the step runs long after the caller's string is gone.
// Matches count from 1. Waiting is left to whoever runs the steps, who pauses after each.
Steps tap(const std::string& name, int nth = 1) {
  return step([=](DrivenTest& app) { app.tapWithoutSettling(name, nth); });
}

// Two steps, so that the runner's pause falls between them: the tap puts the field in charge of
// the input, and the text then goes to whichever field has it.
Steps fill(const std::string& placeholder, const std::string& text) {
  return tap(placeholder) + step([=](DrivenTest&) { engine::director().input().insertText(text); });
}

Steps back() {
  return step([](DrivenTest& app) { app.backWithoutSettling(); });
}

Steps answer(const std::string& text) {
  return step([=](DrivenTest& app) { app.answer(text); });
}

// The head is found by the cache name of its address. Both are worked out when the step runs,
// because the picture depends on who is signed in by then.
Steps tapHead() {
  return step(
      [](DrivenTest& app) { app.tapWithoutSettling(Iconv::getInstance()->URL2STR(profile::headPicture())); });
}

Steps pickPicture() {
  return step([](DrivenTest& app) { app.answer(engine::files().fullPath(kDefaultHead)); });
}

// Matches count from 1, so their number is also the position of the last one. Having reached that
// row, the finger travels 800 units up the screen, past the end of the list.
Steps pullUp() {
  return step([](DrivenTest& app) {
    app.reach(kAddToBasket, static_cast<int>(app.matches(kAddToBasket).size()));
    app.drag({360, 200}, {360, 1000});
  });
}

Steps signOut() {
  return step([](DrivenTest&) { XMain::getInstance()->quitSystem(); });
}

// Sends the login request directly, so its reply arrives with no login page open.
Steps logInAsAtLaunch() {
  return step([](DrivenTest&) {
    const std::string url = XHttp::getInstance()->UserLogin(demo::kCustomerPhone, demo::kCustomerPassword);
    XMain::getInstance()->addMsgCallBackListener(url, /*clearOthers=*/true, /*showLoading=*/false);
  });
}

// Needs the home page in front. The new one joins the scene before the old one leaves it, and
// building it is what asks for the categories.
Steps buildHomeAsAtLaunch() {
  return step([](DrivenTest& app) {
    HomePage* old = app.front<HomePage>();
    app.scene()->addChild(engine::make<HomePage>());
    old->removeFromParent();
  });
}

// For the pages and panels that no other page opens.
template <class Page, class... Arguments>
Steps open(Arguments... arguments) {
  // The arguments are copied into the closure and the page is made only when the step runs, so
  // each repetition gets a new page.
  return step([=](DrivenTest& app) {
    Page* page = engine::make<Page>(arguments...);
    // A scroll panel needs a page around it, while an Activity is pushed as it is.
    if constexpr (std::derived_from<Page, XBarScroll>) {
      navigation::wrap(page);
    } else if constexpr (std::derived_from<Page, Activity>) {
      navigation::push(page);
    } else {
      // Whatever is neither of these lies on top of the front page as its child.
      app.front<engine::Node>()->addChild(page);
    }
  });
}

// Both of these start from a page that shows the tab bar, such as home.
Steps centre(const std::string& entry) { return tap(kTabUser) + tap(entry); }
Steps checkout() { return tap(kTabBasket) + tap("结算"); }

std::vector<Errand> catalogueErrands() {
  const Steps buyAndLook = tap(kAddToBasket) + tap(kTabBasket) + tap("结算");
  const Steps area = tap("上海") + tap("徐汇区");
  // The last step must be the one that sends the awaited request, even if earlier steps send the
  // same action. In MoreProducts the two taps only open a list, and the reply to the pull is the
  // one that counts.
  return {
      {"Categories", "cats", buildHomeAsAtLaunch(), tap("蔬菜")},
      {"Products", "cat_pros", tap("水果") + tap("蔬菜"), buyAndLook},
      {"MoreProducts", "cat_pros", tap("蔬菜") + tap("水果") + pullUp()},
      {"Product", "pro_info", tap(kApples), tap("加入菜篮子") + tap(kShareProduct) + tap(kBarBasket)},
      {"Favour", "collection", tap(kApples) + tap(kHeartOff)},
      {"HotWords", "hotword", tap("搜索")},
      {"Search", "search", tap("搜索") + tap("草莓") + tap("搜索"), tap("丹东奶油草莓")},
      {"Promotions", "activity_score", centre("活动公告"), tap("当季鲜果尝鲜周")},
      {"Areas", "pickUpPoints", tap(kTabPickUp), area},
      {"AreasOfTheCircleView", "pickUpPoints", tap(kTabUser) + open<SelectCircleView>()},
      {"Points", "addr_info", tap(kTabPickUp) + area, tap(kChooseButton) + tap(kTabBasket) + tap("结算")},
      {"Stores", "company_lists", open<SelectPlaceManager>(), tap("Pelmora 杭州店")},
  };
}

std::vector<Errand> checkoutErrands() {
  // Tapping the recipient on the checkout page leads to the list of addresses.
  const Steps chooser = checkout() + tap("林小满");
  const Steps buyNow = open<ServerShopSureLayer>(OrderInfo{"114", 3, 2.5f, "安岳黄柠檬", "", ""});
  // The names carry meaning. For those that start with "Order" the hostile test expects an
  // accepted reply to empty the basket; BuyNow goes without that prefix because it orders its own
  // product and leaves the basket alone. Names also become test names, so they must be unique and
  // made of letters and digits.
  return {
      {"PickUpNotes", "article", tap(kTabBasket) + tap("自提点说明")},
      {"OrderOnline", "orderCart", checkout() + tap("支付方式") + tap("微信支付") + tap("提交订单")},
      {"OrderFromBalance", "orderCart", checkout() + tap("使用余额") + tap("提交订单")},
      {"BuyNow", "orderCart", buyNow + tap("支付方式") + tap(kPayLabelCash) + tap("提交订单")},
      {"Addresses", "my_address", chooser, tap("编辑", 2) + back() + back()},
      {"AddAddress", "add_address",
       chooser + tap(kAddAddress) + fill("联系人(必填)", "周晓") + fill("联系电话(必填)", kNewPhone) +
           fill("请填写地址", "晨晖路1号") + tap("保存")},
      {"EditAddress", "add_address", chooser + tap("编辑") + tap("保存")},
      {"DefaultAddress", "add_address", chooser + tap("默认地址", 2)},
      {"DeleteAddress", "del_address", chooser + tap("删除")},
  };
}

std::vector<Errand> orderErrands() {
  const Steps list = centre("我的订单");
  const Steps paid = list + tap("已支付");
  const Steps refund = paid + tap(kRefundButton) + tap("不想买了") + tap(kSaveButton);
  // The deletion is sent only after the question has been answered with 是.
  const Steps remove = tap(kDeleteOrderButton) + tap("是");
  // Saving the reason leads to two requests, the comment and the deletion. Two errands therefore
  // share these steps, and each awaits the other's counterpart.
  const Steps cancel = open<CalcelOrderLayer>("80004", "", CalcelOrderLayer::Type::CancelUnpaid) +
                       tap("不想买了") + tap(kSaveButton);
  // The shop learns of the refund from another device, so that the list offers to withdraw it.
  const Steps refunded =
      step([](DrivenTest&) { XHttp::getInstance()->removePayOrder("80003", "102", "不想买了", ""); });
  return {
      {"UnpaidOrders", "my", list, tap(kPayOrderButton) + tap("订单号：80004") + tap(kPayOrderButton)},
      {"PaidOrders", "my", paid, tap("订单号：80003") + tap(kRefundButton)},
      {"DeleteOrder", "deleteOrder", list + remove},
      {"DeleteOrderFromItsPage", "deleteOrder", list + tap("订单号：80004") + remove},
      {"Reasons", "article", paid + tap(kRefundButton), tap("不想买了") + tap(kSaveButton)},
      {"ReturnPolicy", "article", list + tap("已完成") + tap(kReturnButton) + tap("退货政策")},
      {"Refund", "refund", refund},
      {"Withdraw", "cancel", refunded + paid + tap(kWithdrawButton)},
      {"CancelReason", "comment", cancel},
      {"CancelOrder", "deleteOrder", cancel},
  };
}

std::vector<Errand> loginErrands() {
  // Errands begin signed in, so the login page can be reached only after signing out.
  const Steps page = signOut() + centre(kSignInButton);
  const Steps lookAround = tap(kTabUser) + tap("个人资料") + back() + tap("账户余额");
  const auto askForCode = [](const char* phone) {
    return fill("  请输入手机号", phone) + tap(kGetCodeButton);
  };
  // Registration and the forgotten password ask for the same three fields. The leading spaces
  // belong to the placeholders by which the fields are found.
  const Steps credentials = fill("  请输入验证码", kFirstSmsCode) + fill("  请输入密码", "654321") +
                            fill("  请再次输入密码", "654321");
  // Ends with the button that asks for the code. That makes it a whole errand for sendsms, and
  // only the beginning of one for checkreg.
  const Steps registration = page + tap("快速注册") + askForCode(kNewPhone);
  return {
      {"AutomaticLogin", "checklogin", logInAsAtLaunch(), lookAround},
      {"Login", "checklogin",
       page + fill("用户名", demo::kCustomerPhone) + fill("密码", demo::kCustomerPassword) +
           tap(kLoginButton)},
      {"SocialRegistration", "checkreg", page + tap("QQ登录") + answer("A1B2")},
      {"SmsCode", "sendsms", registration},
      {"Registration", "checkreg", registration + credentials + tap(kCheckBoxOff) + tap(kLoginButton)},
      {"ForgottenPassword", "getpwd",
       page + tap("忘记密码？") + askForCode(demo::kCustomerPhone) + credentials + tap(kLoginButton)},
      {"ChangePassword", "resetpwd",
       centre("设置") + tap("更改密码") + fill("原密码", demo::kCustomerPassword) + fill("新密码", "654321") +
           fill("重复新密码", "654321") + tap("确定")},
  };
}

std::vector<Errand> centreErrands() {
  const Steps manager = centre("我的收藏") + tap("管理");
  // Ticking and deleting a favourite comes afterwards in FavouritesToManage, where the list is the
  // awaited reply. In DeleteFavourite the same taps belong to the steps, because there the
  // deletion is awaited.
  return {
      {"Profile", "userinfo", centre("个人资料") + tap("保存"), back() + tap("个人资料")},
      {"HeadPicture", "userinfo", tap(kTabUser) + tapHead() + pickPicture()},
      {"ProfileField", "userinfo", open<ChangeUseInfo>("QQ", "10001", UserInfoField::QQ) + tap("保存")},
      {"Sex", "userinfo", open<ChangeUserSexLayer>() + tap("女") + tap("男") + tap("保存")},
      {"Favourites", "collectionlist", centre("我的收藏"), tap(kAddToBasket) + tap("去结算")},
      {"FavouritesToManage", "collectionlist", manager, tap(kRadioOff) + tap("删除")},
      {"DeleteFavourite", "collectiondel", manager + tap(kRadioOff) + tap("删除")},
      {"Version", "version", centre("设置") + tap("版本信息")},
      {"Help", "article", centre("帮助中心") + tap("常见问题")},
      {"Question", "article", open<QuestionAndAnserLayer>() + tap("退款规则")},
  };
}

}  // namespace

// GoogleTest asks for this list when it registers the parameterised tests, before any app is
// launched. Code that needs the app therefore belongs inside a step.
std::vector<Errand> errands() {
  std::vector<Errand> all;
  for (const auto& group :
       {catalogueErrands(), checkoutErrands(), orderErrands(), loginErrands(), centreErrands()})
    all.insert(all.end(), group.begin(), group.end());
  return all;
}

}  // namespace abuse

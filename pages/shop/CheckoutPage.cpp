#include "pages/shop/CheckoutPage.h"

#include "app/Navigation.h"
#include "app/XMain.h"
#include "net/ShopReply.h"
#include "net/XReadJson.h"
#include "pages/user/LoginLayer.h"
#include "pages/user/UserMainLayer.h"
#include "store/AddressDataManager.h"
#include "widgets/Layout.h"
#include "widgets/XScrollView.h"
#include "widgets/XToast.h"

namespace {

constexpr Size kSubmitSize{200, theme::kBarHeight};

// By either checkout. Until its reply the basket still holds the order, so a checkout opened meanwhile
// would send it again.
int& ordersUnderWay() {
  static int count = 0;
  return count;
}

}  // namespace

bool CheckoutPage::requireLogin() {
  if (XMain::getInstance()->isLogin()) return true;
  XToast::show("亲，您还没登录哦");
  navigation::push(LoginLayer::create(false, true));
  return false;
}

bool CheckoutPage::init(XLayer* content) {
  if (!XBarActivity::init()) return false;
  setLayerTitle("结算");
  const float barTop = add(makeTotalBar(), {}, theme::kBarZ)->height();
  bodyScroll = add(XScrollView::create({width(), bodySize().height - barTop}), {0, barTop});
  bodyScroll->addSpriteNames(content);
  return true;
}

XLayer* CheckoutPage::makeTotalBar() {
  XLayer* totalBar = ui::box({width(), theme::kBarHeight}, theme::kInk);
  totalLabel = totalBar->add(ui::label("总价：¥0", 38, theme::kOrange),
                             {theme::kMargin, totalBar->centre().y}, anchor::kLeft);
  XLayer* submit = ui::box(kSubmitSize, theme::kOrange);
  submit->add(ui::label("提交订单", 34), submit->centre());
  totalBar->add(ui::rowButton(submit, listener(&CheckoutPage::menuPassClickCallback)), {width(), 0},
                anchor::kBottomRight);
  return totalBar;
}

void CheckoutPage::showTotal(const std::string& text) {
  ui::setFittedText(*totalLabel, text, width() - kSubmitSize.width - 2 * theme::kMargin);
}

void CheckoutPage::menuPassClickCallback(XMenuNode*, XTouchType type) {
  if (type != XTouchType::Tap) return;
  // An order under way must not be sent twice, and the address that one would go to may be about to change
  // or go: the checkout waits for the answer and shows it, and the customer taps again. The loading overlay
  // comes a frame too late to stop a second tap, and a checkout may have been left.
  if (ordersUnderWay() > 0 || AddressDataManager::getIntanse()->isChanging()) {
    lasting::waitForRequests();
    return;
  }
  if (!requireLogin()) return;
  if (!AddressDataManager::getIntanse()->selectedAddress()) return XToast::show("亲，您还没有收货地址哦");
  if (!hasPayType()) return XToast::show("亲，请选择付款方式");
  sendOrder();
}

void CheckoutPage::placeOrder(const lasting::Request& request, OrderAccepted accepted) {
  ++ordersUnderWay();
  lasting::send(request, [checkout = engine::Weak<CheckoutPage>(this),
                          accepted = std::move(accepted)](const lasting::Reply& reply) {
    --ordersUnderWay();
    const bool complete = takeReply(reply, accepted);
    if (complete && reply.isForSender() && checkout && checkout->isShown()) {
      navigation::restartAt(engine::make<UserMainLayer>());
    }
  });
}

bool CheckoutPage::takeReply(const lasting::Reply& reply, const OrderAccepted& accepted) {
  const ShopReply parsed(reply.text());
  if (reply.isForSender() && !parsed.checkJson()) return false;
  const rapidjson::Value& data = parsed.data();
  if (!parsed.isDone()) return false;
  if (reply.isForSender()) XToast::show(XReadJson::getString_json(data, "message"));
  return accepted(data, reply.isForSender());
}

#include "pages/shop/OrderInfoActivity.h"

#include "app/Navigation.h"
#include "net/LastingReply.h"
#include "net/ShopReply.h"
#include "net/XHttp.h"
#include "net/XReadJson.h"
#include "pages/shop/OrderActions.h"
#include "pages/shop/OrderInfoLayer.h"
#include "pages/shop/OrderLayer.h"
#include "widgets/Layout.h"
#include "widgets/XScrollView.h"
#include "widgets/XToast.h"

namespace {

constexpr float kFontSize = 34;
constexpr float kLineGap = 10;
constexpr int kDeleteTag = 0;

XLayer* productsHeader(float width) {
  XLayer* header = ui::box({width, theme::kRowHeight});
  header->add(ui::label("商品列表", kFontSize, theme::kFaintText), {theme::kMargin, header->centre().y},
              anchor::kLeft);
  ui::addBottomLine(*header);
  ui::addTopLine(*header);
  return header;
}

}  // namespace

bool OrderInfoActivity::init(const OrderListInfo& info, OrderStatus type) {
  if (!XBarActivity::init()) return false;
  orderInfo = info;
  orderType = type;
  setLayerTitle("订单详情");
  add(XScrollView::create(bodySize()))
      ->addSpriteNames({makeDataBlock(), productsHeader(width()),
                        OrderInfoLayer::createWithID(orderInfo, orderType, false),
                        ui::box({width(), theme::kMargin})});
  return true;
}

XLayer* OrderInfoActivity::makeDataBlock() const {
  XLayer* block = ui::box({width(), 0});
  ui::BottomUpStack stack{*block};
  stack.skip(theme::kMargin);
  for (const std::string& text :
       {"电话：" + orderInfo.tel, "自提点：" + orderInfo.pupoint, "收货人：" + orderInfo.truename,
        "时间：" + orderInfo.time, "订单号：" + orderInfo.id}) {
    stack.add(ui::textLine(text, kFontSize, theme::kFaintText), kLineGap);
  }
  stack.resizeOwner();
  return block;
}

void OrderInfoActivity::XOnEnter() {
  XBarActivity::XOnEnter();
  navigation::close(this);
}

void OrderInfoActivity::menuDeleteClickCallback(XMenuNode* button, XTouchType type) {
  if (type != XTouchType::Tap || button->getTag() != kDeleteTag) return;
  order::askToDelete(whileAlive(listener(&OrderInfoActivity::selectDel)));
}

// The deletion is told and stored whichever page is in front when the shop answers.
void OrderInfoActivity::selectDel(bool confirmed) {
  if (confirmed) {
    lasting::send(
        [this](XHttp& http) { return http.removeOrder(orderInfo.id, ""); },
        [page = engine::Weak<OrderInfoActivity>(this), info = orderInfo](const lasting::Reply& reply) {
          if (!reply.isForSender()) return;
          page ? page->getInfos(reply.text(), "") : void(takeDeletion(reply.text(), info));
        });
  }
  navigation::pop();
}

bool OrderInfoActivity::takeDeletion(const std::string& text, const OrderListInfo& info) {
  const ShopReply reply(text);
  return reply.checkJson() && order::acceptDeletion(reply.data(), info);
}

void OrderInfoActivity::getInfos(const std::string& text, const std::string&) {
  if (!takeDeletion(text, orderInfo) || !isShown()) return;
  navigation::close(this);
  navigation::replace(OrderLayer::create(OrderStatus::Unpaid));
}

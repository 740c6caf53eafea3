#include "pages/shop/OrderView.h"

#include <ranges>

#include "app/Pictures.h"
#include "app/SearchFileDir.h"
#include "net/XHttp.h"
#include "net/XReadJson.h"
#include "pages/shop/OrderActions.h"
#include "pages/shop/OrderInfoLayer.h"
#include "platform/engine/Files.h"
#include "widgets/Layout.h"

namespace {

constexpr float kEmptyStateHeight = 500;
constexpr float kCaptionGap = 10;

XLayer* emptyState(float width) {
  XLayer* state = ui::box({width, kEmptyStateHeight});
  const Sprite* picture = state->add(Sprite::create(pictures::kNoOrders), state->centre());
  Label* caption = ui::label("暂无订单", 34, theme::kFaintText);
  state->add(caption, state->centre() - Vec2{0, picture->height() + caption->height() + kCaptionGap});
  return state;
}

}  // namespace

bool OrderView::init(OrderStatus type) {
  orderType = type;
  return XLayer::init();
}

void OrderView::build() {
  setContentSize({width(), 0});
  requestOrders("");
  listen(events::kDeleteOrder, [this](const OrderListInfo*) { reloadSoon(); });
}

void OrderView::XOnEnter() {
  XLayer::XOnEnter();
  reloadSoon();
}

// At the next frame, once: a deletion and the return to the page may come together, and a page that the
// deletion replaces in this frame brings a list of its own.
void OrderView::reloadSoon() {
  scheduleOnce("NextScene", 0, [this] { selectHandler(orderType); });
}

void OrderView::selectHandler(OrderStatus type) {
  orderType = type;
  requestOrders(statusDigit());
}

void OrderView::requestOrders(const std::string& tag) {
  addMsgCallBackListener(XHttp::getInstance()->getMyOrder(statusDigit(), tag));
}

void OrderView::replaceData(const rapidjson::Value& data, XReadJson*, const std::string&) {
  removeAllChildren();
  ui::BottomUpStack stack{*this};
  if (const auto orders = XReadJson::getArray_json(data, "orders")) {
    for (const rapidjson::Value& entry : std::views::reverse(*orders)) {
      // The reply may answer a tab that the customer has left since.
      if (XReadJson::getString_json(entry, "handled") != statusDigit()) continue;
      if (const auto info = readOrderListInfo(entry)) {
        stack.add(OrderInfoLayer::createWithID(*info, orderType, true));
      }
    }
  } else {
    stack.add(emptyState(width()));
  }
  stack.resizeOwner();
}

bool OrderView::isReloadGoods() const {
  return SearchFileDir::isHaveThisFile(engine::files().writablePath() + "Data/data.txt");
}

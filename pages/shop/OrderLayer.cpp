#include "pages/shop/OrderLayer.h"

#include "pages/shop/OrderActions.h"
#include "pages/shop/OrderView.h"
#include "widgets/Layout.h"
#include "widgets/XScrollView.h"
#include "widgets/XToast.h"

namespace {

// By OrderStatus.
constexpr std::array kTabCaptions{"未支付", "已支付", "已完成"};
constexpr float kTabHeight = 90;
constexpr Color kTabText{89, 89, 89};

Node* tabLook(const std::string& caption, float width, bool chosen) {
  XLayer* tab = ui::box({width, kTabHeight}, theme::kWhite);
  tab->add(ui::label(caption, 30, chosen ? theme::kGreen : kTabText), tab->centre());
  ui::addRule(*tab, chosen ? theme::kGreen : theme::kBackdrop);
  return tab;
}

}  // namespace

bool OrderLayer::init(OrderStatus type) {
  if (!XBarActivity::init()) return false;
  orderType = type;
  setLayerTitle("我的订单");

  const float listHeight = std::trunc(bodySize().height) - kTabHeight;
  for (std::size_t i = 0; i < typeMenuNodes.size(); ++i) {
    XMenuNode* tab = createMenuNode(kTabCaptions.at(i));
    tab->setTag(static_cast<int>(i));
    typeMenuNodes[i] = add(tab, {static_cast<float>(i) * tab->width(), listHeight}, anchor::kBottomLeft);
  }
  markTab(orderType);

  scrollView = add(XScrollView::create({width(), listHeight}));
  orderView = OrderView::create(orderType);
  scrollView->addSpriteNames(orderView);
  return true;
}

XMenuNode* OrderLayer::createMenuNode(const std::string& text) {
  return ui::choiceButton([&](bool chosen) { return tabLook(text, width() / kTabCaptions.size(), chosen); },
                          listener(&OrderLayer::menuSelectTypeClickCallback));
}

void OrderLayer::markTab(OrderStatus chosen) {
  for (XMenuNode* tab : typeMenuNodes) tab->setEnabled(tab->getTag() != static_cast<int>(chosen));
}

void OrderLayer::menuSelectTypeClickCallback(XMenuNode* tab, XTouchType type) {
  if (type != XTouchType::Tap) return;
  const auto status = static_cast<OrderStatus>(tab->getTag());
  markTab(status);
  scrollView->refresh();
  orderView->selectHandler(status);
}

void OrderLayer::menuSelectClickCallback(XMenuNode*, XTouchType type) {
  if (type != XTouchType::Tap) return;
  if (!selectedOrder) return XToast::show("订单不能为空");
  if (order::isPaidByUnionPay(*selectedOrder)) return XToast::show("银联支付暂未开通");
  order::payAgain(*selectedOrder);
}

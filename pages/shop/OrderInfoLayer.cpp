#include "pages/shop/OrderInfoLayer.h"

#include "app/Navigation.h"
#include "app/Pictures.h"
#include "app/Utils.h"
#include "net/XHttp.h"
#include "net/XReadJson.h"
#include "pages/shop/CalcelOrderLayer.h"
#include "pages/shop/OrderActions.h"
#include "pages/shop/OrderInfoActivity.h"
#include "pages/shop/OrderLayer.h"
#include "widgets/Layout.h"
#include "widgets/XDrawNode.h"

namespace {

using theme::kMargin;

constexpr float kProductRowHeight = 174;
constexpr float kTimeRowHeight = 75;
constexpr Rect kPicture{{20, 12}, {200, 150}};
constexpr float kTextLeft = 240;
constexpr float kCountBottom = 15;
constexpr int kNameUnits = 23;
// From the foot of the small sign to that of the large price.
constexpr Vec2 kPriceOffset{5, -2};
// Where a row with two things at its right puts the first.
constexpr float kActionsLeft = 400;
// The share of the width that the order's number may take, before the time.
constexpr float kNumberShare = 0.55f;
constexpr float kTextGap = 10;
constexpr Color kNoticeColor{255, 153, 0};

XLayer* ruledRow(Size size) {
  XLayer* row = ui::box(size);
  ui::addRule(*row);
  return row;
}

void addPrice(XLayer& row, float price, float right) {
  const Rect sign =
      row.add(ui::label("￥", 25, theme::kRed), {kTextLeft, row.centre().y}, anchor::kLeft)->frame();
  const Vec2 foot = Vec2{sign.right(), sign.bottom()} + kPriceOffset;
  row.add(ui::fittedLabel(Utils::formatPrice(price), 38, theme::kRed, right - foot.x), foot,
          anchor::kBottomLeft);
}

}  // namespace

bool OrderInfoLayer::init(const OrderListInfo& info, OrderStatus type, bool listed) {
  if (!XLayer::init()) return false;
  orderInfo = info;
  orderType = type;
  inList = listed;

  XLayer* body = ui::row();
  ui::BottomUpStack stack{*body};
  stack.add(makeTotalRow());
  for (const OrderViewInfo& product : orderInfo.pros) stack.add(makeProductRow(product));
  if (inList) stack.add(makeTimeRow());
  stack.resizeOwner();

  setContentSize(body->getContentSize());
  if (inList) {
    add(ui::rowButton(body, listener(&OrderInfoLayer::menuPayClickCallback)), centre());
  } else {
    add(body);
  }
  return true;
}

XLayer* OrderInfoLayer::makeTotalRow() {
  XLayer* row = ruledRow({width(), theme::kRowHeight});
  const float middle = row->centre().y;
  row->add(ui::fittedLabel("合计：" + orderInfo.total, 36, theme::kOrange, kActionsLeft - kMargin - kTextGap),
           {kMargin, middle}, anchor::kLeft);
  if (orderType == OrderStatus::Unpaid) {
    const XMenuNode* remove = row->add(
        makeButton(pictures::kDeleteOrderButton, pictures::kDeleteOrderButtonPressed, Action::Delete),
        {kActionsLeft, middle}, anchor::kLeft);
    row->add(makeButton(pictures::kPayOrderButton, pictures::kPayOrderButtonPressed, Action::Proceed),
             {remove->frame().right() + kMargin, middle}, anchor::kLeft);
  } else if (orderType == OrderStatus::Cancelled) {
    row->add(ui::label("已取消", 34, kNoticeColor), {width() - kMargin, middle}, anchor::kRight);
  }
  return row;
}

XLayer* OrderInfoLayer::makeProductRow(const OrderViewInfo& product) {
  XLayer* row = ruledRow({width(), kProductRowHeight});
  if (XDrawNode* picture = XDrawNode::create(XHttp::getImageUrlByUrl(product.plogourl), true)) {
    row->add(picture, kPicture.centre())->setImgSize(kPicture.size);
  }
  const float right = width() - kMargin;
  row->add(ui::fittedLabel(Utils::SubHanZi(product.pname, kNameUnits), 32, theme::kText, right - kTextLeft),
           {kTextLeft, kPicture.top()}, anchor::kTopLeft);
  row->add(ui::label("数量：" + std::to_string(product.count), 26, theme::kMutedText),
           {kTextLeft, kCountBottom}, anchor::kBottomLeft);
  addPrice(*row, product.price, takesRequests() ? addProductAction(*row, product) - kTextGap : right);
  return row;
}

float OrderInfoLayer::addProductAction(XLayer& row, const OrderViewInfo& product) {
  const bool refund = orderType == OrderStatus::Paid;
  const float middle = row.centre().y;
  if (product.status == 0) {
    XMenuNode* ask = makeButton(refund ? pictures::kRefundButton : pictures::kReturnButton,
                                refund ? pictures::kRefundButtonPressed : pictures::kReturnButtonPressed,
                                Action::Proceed, product.catid);
    return row.add(ask, {width() - kMargin, middle}, anchor::kRight)->frame().left();
  }
  const Label* notice = row.add(ui::label(refund ? "退款处理中" : "退货处理中", 28, kNoticeColor),
                                {kActionsLeft, middle}, anchor::kLeft);
  row.add(makeButton(pictures::kWithdrawButton, pictures::kWithdrawButtonPressed, Action::Withdraw,
                     product.catid),
          {std::trunc(notice->frame().right() + kMargin), middle}, anchor::kLeft);
  return kActionsLeft;
}

XLayer* OrderInfoLayer::makeTimeRow() const {
  XLayer* row = ui::box({width(), kTimeRowHeight}, theme::kBackdrop);
  const Vec2 time{kNumberShare * width(), row->centre().y};
  row->add(ui::fittedLabel(orderInfo.orderNoText, 30, theme::kText, time.x - kMargin - kTextGap),
           {kMargin, time.y}, anchor::kLeft);
  row->add(ui::fittedLabel("时间：" + orderInfo.time, 25, theme::kText, width() - time.x - kMargin), time,
           anchor::kLeft);
  return row;
}

XMenuNode* OrderInfoLayer::makeButton(const char* normal, const char* pressed, Action action,
                                      const std::string& productId) {
  XMenuNode* button = ui::pictureButton(normal, pressed, listener(&OrderInfoLayer::menuDeleteClickCallback));
  button->setTag(static_cast<int>(action));
  button->setName(productId);
  return button;
}

void OrderInfoLayer::menuDeleteClickCallback(XMenuNode* button, XTouchType type) {
  // The loading overlay comes a frame too late to stop a second tap, and a change may have been left.
  if (type != XTouchType::Tap || lasting::waitForRequests()) return;
  const auto action = static_cast<Action>(button->getTag());
  if (action == Action::Delete) {
    dialog = order::askToDelete(whileAlive(listener(&OrderInfoLayer::selectDel)));
  } else if (orderType == OrderStatus::Unpaid) {
    order::payAgain(orderInfo);
  } else if (takesRequests()) {
    action == Action::Proceed ? openRequestPage(button->getName()) : withdrawRequest(button->getName());
  }
}

void OrderInfoLayer::menuPayClickCallback(XMenuNode*, XTouchType type) {
  if (type == XTouchType::Tap) navigation::push(OrderInfoActivity::createWithID(orderInfo, orderType));
}

void OrderInfoLayer::selectDel(bool confirmed) {
  if (confirmed && orderType == OrderStatus::Unpaid && !lasting::waitForRequests()) {
    sendChange([this](XHttp& http) { return http.removeOrder(orderInfo.id, ""); }, "");
  }
  if (dialog) dialog->removeSelfSoon();
}

void OrderInfoLayer::openRequestPage(const std::string& productId) {
  using enum CalcelOrderLayer::Type;
  navigation::wrap(CalcelOrderLayer::create(orderInfo.id, productId,
                                            orderType == OrderStatus::Paid ? RefundPaid : ReturnCompleted));
}

void OrderInfoLayer::withdrawRequest(const std::string& productId) {
  sendChange([&](XHttp& http) { return http.removeCancelOrder(orderInfo.id, productId, order::kChangeTag); },
             order::kChangeTag);
}

void OrderInfoLayer::sendChange(const lasting::Request& request, const std::string& tag) {
  const auto answered = [card = engine::Weak<OrderInfoLayer>(this), tag, info = orderInfo](const auto& data) {
    const bool seen = card && card->isShown();
    if (accept(data, tag, info, order::whereSeen(seen)) && seen) card->showFreshList();
  };
  lasting::send(request, lasting::forSender(answered));
}

bool OrderInfoLayer::accept(const rapidjson::Value& data, const std::string& tag, const OrderListInfo& info,
                            order::Seen seen) {
  return tag == order::kChangeTag ? order::acceptChange(data, seen) : order::acceptDeletion(data, info);
}

void OrderInfoLayer::replaceData(const rapidjson::Value& data, XReadJson*, const std::string& tag) {
  if (accept(data, tag, orderInfo, order::Seen::OnItsPage)) showFreshList();
}

void OrderInfoLayer::showFreshList() {
  // A page that was opened meanwhile stays. The list reloads by itself when that one closes.
  if (!isShown()) return;
  if (!inList) navigation::close(this);
  navigation::replace(OrderLayer::create(orderType));
}

#include "pages/user/BalanceLayer.h"

#include "app/Balance.h"
#include "app/Utils.h"
#include "widgets/Layout.h"

namespace {

constexpr float kNoticeFontSize = 28;
constexpr float kGap = 10;
constexpr std::string_view kEllipsis = "…";

}  // namespace

void BalanceLayer::build() {
  setLayerTitle("账户余额");
  ui::BottomUpStack stack{*this};
  stack.skip(addNotice() + kGap);
  stack.add(balanceRow());
  stack.resizeOwner();
  listen(balance::kChange, [this] { showBalance(); });
}

// The notice starts beside its heading and goes on below it.
float BalanceLayer::addNotice() {
  const std::string notice = "此账户只针对退货款，不能提现，不能充值，只能用以购买物品使用";
  const float room = width() - 2 * theme::kMargin;
  Label* tip = ui::label("提示：", kNoticeFontSize, theme::kGreen);
  std::string first = Utils::SubHanZi(notice, static_cast<int>(2 * (room - tip->width()) / kNoticeFontSize));
  if (first.ends_with(kEllipsis)) first.resize(first.size() - kEllipsis.size());

  const Label* rest =
      add(ui::wrappedLabel(notice.substr(first.size()), kNoticeFontSize, theme::kFaintText, room),
          {theme::kMargin, 0}, anchor::kBottomLeft);
  add(tip, {theme::kMargin, std::trunc(rest->height() + kGap) + theme::kMargin}, anchor::kBottomLeft);
  const Vec2 lineMiddle{tip->frame().right() + kGap, tip->frame().centre().y};
  add(ui::label(first, kNoticeFontSize, theme::kFaintText), lineMiddle, anchor::kLeft);
  return lineMiddle.y + tip->height() + kGap;
}

XLayer* BalanceLayer::balanceRow() {
  XLayer* row = ui::borderedRow();
  const float middle = row->centre().y;
  const Label* caption =
      row->add(ui::label("我的账户：", 32, theme::kText), {theme::kMargin, middle}, anchor::kLeft);
  moneyLabel =
      row->add(ui::label("", 34, theme::kGreen), {caption->frame().right() + kGap, middle}, anchor::kLeft);
  showBalance();
  return row;
}

void BalanceLayer::showBalance() {
  ui::setFittedText(*moneyLabel, balance::shown() + "元",
                    width() - moneyLabel->getPosition().x - theme::kMargin);
}

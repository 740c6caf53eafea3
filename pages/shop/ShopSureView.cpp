#include "pages/shop/ShopSureView.h"

#include "app/Balance.h"
#include "app/Events.h"
#include "app/Navigation.h"
#include "app/Pictures.h"
#include "app/XMain.h"
#include "pages/home/UserOptionManagerLayer.h"
#include "pages/shop/PayType.h"
#include "pages/shop/SelectPayTypeLayer.h"
#include "pages/shop/ShopGoodLayer.h"
#include "store/PlaceDataManager.h"
#include "widgets/Forms.h"
#include "widgets/XMenuMulLayer.h"

namespace {

// From the row's right edge to the balance's texts, and the widest that one of them may be.
constexpr float kBalanceInset = 70;
constexpr float kBalanceWidth = 260;

template <class T>
T* underlined(T* row) {
  ui::addBottomLine(*row, theme::kBackdrop);
  return row;
}

std::string pickUpTitle() { return "自提点：" + PlaceDataManager::getIntanse()->option.name; }

}  // namespace

void ShopSureView::build() {
  addGoods();
  addRemark();
  addPayTypes();
  addPickUpRow();
  showAddress();
  listen(events::kSelectAddress, [this] {
    addressChosen = true;
    showAddress();
  });
  listen(events::kSelectPayType, [this](int chosen) {
    if (PayType{chosen} != PayType::BalancePay && balanceToggle->isSelected) balanceToggle->changeLayer();
  });
  listen(balance::kChange, [this] {
    addBalanceToggle();
    reload();
  });
  // An order accepted late, or a change made elsewhere, must show before the next order is sent.
  listen(events::kOrderNumberChange, [this] {
    showGoods();
    reload();
  });
  listen(events::kAddressListChange, [this] { showAddress(); });
}

void ShopSureView::addGoods() {
  goodsPanel = add(XLayer::create());
  showGoods();
  goodsHeader = addHeader("商品列表", goodsOpen, listener(&ShopSureView::menuSelectListClickCallback));
}

void ShopSureView::showGoods() {
  goodsPanel->removeAllChildren();
  ui::BottomUpStack stack{*goodsPanel};
  for (const OrderInfo& line : XMain::getInstance()->getAllShopping()) {
    stack.add(ShopGoodLayer::create(line, true), kGoodsGap);
  }
  stack.resizeOwner();
}

void ShopSureView::addRemark() {
  const ui::InputRow input = ui::plainInputRow("备注");
  remarkPanel = add(underlined(input.row));
  remarkBox = input.box;
  remarkHeader = addHeader("订单备注", remarkOpen, listener(&ShopSureView::menuSelectBeiZhuClickCallback));
}

void ShopSureView::addPayTypes() {
  addBalanceToggle();
  payTypeHeader = addHeader("支付方式", payTypeOpen, listener(&ShopSureView::menuSelectPayTypeClickCallback));
  payTypeHeader->setSelectType(XSelectType::Overlay);
  payTypeList = add(engine::make<SelectPayTypeLayer>());
}

void ShopSureView::addBalanceToggle() {
  const bool switchedOn = balanceToggle && balanceToggle->isSelected;
  if (balanceToggle) balanceToggle->removeFromParent();
  balanceToggle =
      add(underlined(XMenuMulLayer::create(balanceRow(pictures::kRadioOff), balanceRow(pictures::kRadioOn),
                                           nullptr, listener(&ShopSureView::menuSelectYuEClickCallback))));
  if (switchedOn) balanceToggle->changeLayer();
}

XLayer* ShopSureView::balanceRow(const char* radio) {
  XLayer* row = titledRow({"使用余额"}, radio);
  Vec2 end{row->width() - kBalanceInset, row->centre().y};
  const auto prepend = [&](const std::string& text, Color color) {
    end.x = row->add(ui::fittedLabel(text, 28, color, kBalanceWidth), end, anchor::kRight)->frame().left();
  };
  prepend("元", theme::kMutedText);
  prepend(balance::shown(), theme::kOrange);
  prepend("可用账户余额", theme::kMutedText);
  return row;
}

void ShopSureView::addPickUpRow() {
  XLayer* row = sectionRow(pictures::kChevronRight);
  pickUpLabel = addTitle(*row, pickUpTitle());
  pickUpRow = add(underlined(ui::rowButton(row, listener(&ShopSureView::menuSelectUserOptionClickCallback))));
}

XMenuMulLayer* ShopSureView::addHeader(const std::string& title, bool open, const XMenuListener& callback) {
  const auto look = [&](bool opened) {
    return titledRow({title}, opened ? pictures::kChevronDown : pictures::kChevronRight);
  };
  return add(underlined(XMenuMulLayer::create(look(open), look(!open), nullptr, callback)));
}

XMenuNode* ShopSureView::makeDeliveryRow(const AddressInfo* address) {
  XLayer* row = nullptr;
  if (!address) {
    row = titledRow({"收货信息"}, pictures::kChevronRight);
  } else if (addressChosen) {
    row = titledRow({address->consignee, address->phone_mob}, pictures::kRadioOn, kAddressRowHeight);
  } else {
    row = titledRow({address->consignee, address->phone_mob, ""}, pictures::kChevronRight, kAddressRowHeight);
  }
  return underlined(ui::rowButton(row, listener(&ShopSureView::menuSelectAddressClickCallback)));
}

void ShopSureView::reload() {
  ui::BottomUpStack stack{*this};
  const auto addSection = [&stack](Node* content, bool open, Node* header) {
    content->setVisible(open);
    if (open) stack.add(content);
    stack.add(header);
  };
  addSection(goodsPanel, goodsOpen, goodsHeader);
  stack.add(balanceToggle);
  addSection(payTypeList, payTypeOpen, payTypeHeader);
  addSection(remarkPanel, remarkOpen, remarkHeader);
  stack.add(pickUpRow);
  stack.add(deliveryRow);
  stack.resizeOwner();
}

void ShopSureView::fold(bool& open, XTouchType type) {
  if (type != XTouchType::Tap) return;
  open = !open;
  reload();
}

void ShopSureView::XOnEnter() {
  CheckoutBody::XOnEnter();
  setTitle(*pickUpLabel, pickUpTitle());
}

const std::string& ShopSureView::remark() const { return remarkBox->getText(); }

void ShopSureView::menuSelectAddressClickCallback(XMenuNode*, XTouchType type) {
  if (type == XTouchType::Tap) scheduleOnce("NextScene", 0, openAddressChooser);
}

void ShopSureView::menuSelectUserOptionClickCallback(XMenuNode*, XTouchType type) {
  if (type == XTouchType::Tap) navigation::push(UserOptionManagerLayer::create());
}

void ShopSureView::menuSelectYuEClickCallback(XMenuNode*, XTouchType type) {
  if (type != XTouchType::Tap) return;
  const PayType chosen = balanceToggle->isSelected ? PayType::BalancePay : PayType::NoPayType;
  engine::post(events::kSelectPayType, static_cast<int>(chosen));
}

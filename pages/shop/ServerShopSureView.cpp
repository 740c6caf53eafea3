#include "pages/shop/ServerShopSureView.h"

#include "app/Events.h"
#include "app/Navigation.h"
#include "app/Pictures.h"
#include "pages/shop/PayType.h"
#include "pages/shop/ShopGoodLayer.h"
#include "widgets/Layout.h"

namespace {

constexpr float kGapOverGoods = 5;
constexpr float kGapUnderAddress = 10;

XMenuNode* borderedButton(XLayer* row, const XMenuListener& callback) {
  ui::addTopLine(*row, theme::kBorder);
  ui::addBottomLine(*row, theme::kBorder);
  return ui::rowButton(row, callback);
}

}  // namespace

bool ServerShopSureView::init(const OrderInfo& product) {
  orderInfo = product;
  return CheckoutBody::init();
}

void ServerShopSureView::build() {
  addProduct();
  setPayTypeRow(BuyNowPayType::None);
  showAddress();
  listen(events::kSelectAddress, [this] { showAddress(); });
  listen(events::kAddressListChange, [this] { showAddress(); });
  listen(events::kSelectPayType, [this](int chosen) {
    setPayTypeRow(BuyNowPayType{chosen});
    reload();
  });
}

void ServerShopSureView::addProduct() {
  goodsPanel = add(XLayer::create());
  ui::BottomUpStack stack{*goodsPanel};
  stack.add(ShopGoodLayer::create(orderInfo, true), kGoodsGap);
  addTitle(*stack.add(ui::box({width(), theme::kRowHeight}, theme::kBackdrop), kGapOverGoods), "商品列表");
  stack.resizeOwner();
}

XMenuNode* ServerShopSureView::makeDeliveryRow(const AddressInfo* address) {
  XLayer* row = address ? titledRow({address->address, address->phone_mob, address->consignee},
                                    pictures::kPayTypeChevron, kAddressRowHeight)
                        : titledRow({"选择地址"}, pictures::kPayTypeChevron);
  return borderedButton(row, listener(&ServerShopSureView::menuSelectAddressClickCallback));
}

void ServerShopSureView::setPayTypeRow(BuyNowPayType type) {
  if (payTypeRow) payTypeRow->removeFromParent();
  XLayer* row = sectionRow(pictures::kPayTypeChevron);
  if (Sprite* nameplate = BuyNowPayTypeLayer::nameplate(type)) {
    row->add(nameplate, row->centre());
  } else {
    addTitle(*row, "支付方式");
  }
  payTypeRow = add(borderedButton(row, listener(&ServerShopSureView::menuSelectPayTypeClickCallback)));
}

void ServerShopSureView::reload() {
  ui::BottomUpStack stack{*this};
  stack.add(goodsPanel);
  stack.add(payTypeRow, kGapUnderAddress);
  stack.add(deliveryRow);
  stack.resizeOwner();
}

void ServerShopSureView::menuSelectAddressClickCallback(XMenuNode*, XTouchType type) {
  if (type == XTouchType::Tap) openAddressChooser();
}

void ServerShopSureView::menuSelectPayTypeClickCallback(XMenuNode*, XTouchType type) {
  if (type == XTouchType::Tap) navigation::wrap(BuyNowPayTypeLayer::create());
}

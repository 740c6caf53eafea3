// The checkout's body. From the top: the address, the pick-up point, the remark, the pay types, the balance
// and the goods. The remark, the pay types and the goods fold away under their headers.
#pragma once

#include "pages/shop/CheckoutBody.h"

class SelectPayTypeLayer;
class XEditBox;
class XMenuMulLayer;

class ShopSureView : public CheckoutBody {
 public:
  static ShopSureView* create() { return engine::make<ShopSureView>(); }

  const std::string& remark() const;
  void reload() override;
  void XOnEnter() override;

  // The address, the pick-up point, the balance, and the headers of the pay types, the remark and the goods.
  void menuSelectAddressClickCallback(XMenuNode* button, XTouchType type);
  void menuSelectUserOptionClickCallback(XMenuNode* button, XTouchType type);
  void menuSelectYuEClickCallback(XMenuNode* button, XTouchType type);
  void menuSelectPayTypeClickCallback(XMenuNode*, XTouchType type) { fold(payTypeOpen, type); }
  void menuSelectBeiZhuClickCallback(XMenuNode*, XTouchType type) { fold(remarkOpen, type); }
  void menuSelectListClickCallback(XMenuNode*, XTouchType type) { fold(goodsOpen, type); }

 protected:
  void build() override;
  XMenuNode* makeDeliveryRow(const AddressInfo* address) override;

 private:
  static XLayer* balanceRow(const char* radio);

  void addGoods();
  void showGoods();
  void addRemark();
  void addPayTypes();
  // Again whenever the balance changes, as it was switched.
  void addBalanceToggle();
  void addPickUpRow();
  XMenuMulLayer* addHeader(const std::string& title, bool open, const XMenuListener& callback);
  void fold(bool& open, XTouchType type);

  XMenuMulLayer* payTypeHeader = nullptr;
  XMenuMulLayer* goodsHeader = nullptr;
  XMenuMulLayer* remarkHeader = nullptr;
  XMenuMulLayer* balanceToggle = nullptr;
  XMenuNode* pickUpRow = nullptr;
  SelectPayTypeLayer* payTypeList = nullptr;
  XLayer* remarkPanel = nullptr;
  XEditBox* remarkBox = nullptr;
  Label* pickUpLabel = nullptr;
  bool payTypeOpen = false;
  bool remarkOpen = false;
  bool goodsOpen = true;
  // Whether the address was chosen during this checkout, which its row shows with a tick.
  bool addressChosen = false;
};

// The customer's balance, as the shop last gave it, and its rules: a panel for navigation::wrap.
#pragma once

#include "app/XBarScroll.h"
#include "widgets/XMenuNode.h"

class BalanceLayer : public XBarScroll {
 public:
  static BalanceLayer* create() { return engine::make<BalanceLayer>(); }

  void menuSelectClickCallBack(XMenuNode*, XTouchType) {}

 protected:
  void build() override;

 private:
  // Returns the height that it takes from the bottom.
  float addNotice();
  XLayer* balanceRow();
  void showBalance();

  Label* moneyLabel = nullptr;
};

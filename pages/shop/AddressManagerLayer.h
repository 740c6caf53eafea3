// A page that lists the stored addresses, in one of the two looks of AddressManagerView. No page opens
// it yet.
#pragma once

#include "app/XBarActivity.h"

class AddressManagerLayer : public XBarActivity {
 public:
  static AddressManagerLayer* create(bool manageMode) {
    return engine::make<AddressManagerLayer>(manageMode);
  }
  bool init(bool manage);

  void addTotalPrice(int amount);
  void menuManagerClickCallback(XMenuNode*, XTouchType) {}
  void getInfos(const std::string&, const std::string&) override {}

 protected:
  void build() override;

 private:
  Label* totalLabel = nullptr;
  int total = 0;
  bool manageMode = false;
};

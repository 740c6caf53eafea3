// The form for a new delivery address. Once the shop has accepted it, the address is the selected one
// and the form closes.
#pragma once

#include "pages/shop/AddressForm.h"

class AddAddressLayer : public AddressForm {
 public:
  static AddAddressLayer* create() { return engine::make<AddAddressLayer>(); }

  XEditBox* createMyEditBox(const std::string& placeholder, const std::string& normal,
                            const std::string& focused) const;
  // Disabled while its request is under way.
  void menuSaveClickCallback(XMenuNode* button, XTouchType type) override;

 protected:
  void build() override;
};

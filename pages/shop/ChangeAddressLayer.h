// The form that changes one delivery address, and whether it is the default. It stays open after saving.
#pragma once

#include "pages/shop/AddressForm.h"

class ChangeAddressLayer : public AddressForm {
 public:
  static ChangeAddressLayer* create(const AddressInfo& info) {
    return engine::make<ChangeAddressLayer>(info);
  }
  bool init(const AddressInfo& record);

  static XEditBox* createMyEditBox(const std::string& placeholder, const std::string& normal,
                                   const std::string& focused);
  void menuSelectClickCallback(XMenuNode* button, XTouchType type);
  void menuSaveClickCallback(XMenuNode* button, XTouchType type) override;

 protected:
  void build() override;

 private:
  void addCheckBox(float top);

  AddressInfo info;
  bool setDefault = false;
};

// One delivery address as a card of the chooser, with buttons that make it the default, edit it and
// delete it. Its radio mark follows the selection in the address store, which follows the shop's answers
// even when the chooser has closed before them.
#pragma once

#include "store/Records.h"
#include "widgets/XMenuLayer.h"

class AddressInfoLayer : public XLayer {
 public:
  static AddressInfoLayer* create(const AddressInfo& info) { return engine::make<AddressInfoLayer>(info); }
  bool init(const AddressInfo& record);

  void menuSelectOrderClickCallback(XMenuNode* button, XTouchType type);
  void menuChangeAddressClickCallback(XMenuNode* button, XTouchType type);
  void menuDelAddressClickCallback(XMenuNode* button, XTouchType type);

 protected:
  void build() override;

 private:
  void addButtons();
  // Returns the height reached.
  float addTexts();
  void followSelection();

  AddressInfo info;
  XMenuLayer* defaultButton = nullptr;
};

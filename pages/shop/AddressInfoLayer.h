// One delivery address as a card of the chooser, with buttons that make it the default, edit it and
// delete it. Its radio mark follows the selection in the address store.
#pragma once

#include "net/XHttpMsgDelegate.h"
#include "store/Records.h"
#include "widgets/XMenuLayer.h"

class AddressInfoLayer : public XLayer, public XHttpMsgDelegate {
 public:
  static AddressInfoLayer* create(const AddressInfo& info) { return engine::make<AddressInfoLayer>(info); }
  bool init(const AddressInfo& record);

  void menuSelectOrderClickCallback(XMenuNode* button, XTouchType type);
  void menuChangeAddressClickCallback(XMenuNode* button, XTouchType type);
  void menuDelAddressClickCallback(XMenuNode* button, XTouchType type);

  using XHttpMsgDelegate::replaceData;
  void replaceData(const rapidjson::Value& data, XReadJson* reader, const std::string& tag) override;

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

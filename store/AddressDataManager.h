// The customer's delivery addresses for this run, and which of them the next order goes to.
#pragma once

#include <string>
#include <vector>

#include "net/XHttpMsgDelegate.h"
#include "store/Records.h"
#include "store/Store.h"

class AddressDataManager : public Store<AddressDataManager>, public XHttpMsgDelegate {
 public:
  // There is nothing to load: the pages fill the list.
  void init() {}
  void initData() { init(); }

  const std::vector<AddressInfo>& getAddressList() const { return addresses; }
  // Null when none is selected; valid until the list changes.
  const AddressInfo* selectedAddress() const;

  // Only these two post events::kSelectAddress. An added address becomes the selected one.
  void addAddress(const AddressInfo& address);
  void selectAddress(const std::string& id);

  void editAddress(const AddressInfo& edited);
  void removeAddress(const std::string& id);
  void setAddressList(const std::vector<AddressInfo>& list) { addresses = list; }
  void clear() { addresses.clear(); }

  using XHttpMsgDelegate::replaceData;
  void replaceData(const rapidjson::Value& data, XReadJson* reader, const std::string& tag) override;

 private:
  std::vector<AddressInfo> addresses;
};

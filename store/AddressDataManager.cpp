#include "store/AddressDataManager.h"

#include <algorithm>

#include "app/Events.h"
#include "net/XReadJson.h"

const AddressInfo* AddressDataManager::selectedAddress() const {
  const auto selected = std::ranges::find_if(addresses, &AddressInfo::isDefault);
  return selected == addresses.end() ? nullptr : &*selected;
}

void AddressDataManager::addAddress(const AddressInfo& address) {
  // The shop may have listed it already, and then it keeps its place.
  const auto held = std::ranges::find(addresses, address.addr_id, &AddressInfo::addr_id);
  held == addresses.end() ? void(addresses.push_back(address)) : void(*held = address);
  ++changes;
  listChanged();
  selectAddress(address.addr_id);
}

void AddressDataManager::selectAddress(const std::string& id) {
  for (AddressInfo& address : addresses) address.isDefault = address.addr_id == id;
  ++changes;
  engine::post(events::kSelectAddress);
}

void AddressDataManager::editAddress(const AddressInfo& edited) {
  for (AddressInfo& address : addresses) {
    if (address.addr_id == edited.addr_id) {
      address = edited;
    } else if (edited.isDefault) {
      address.isDefault = false;
    }
  }
  ++changes;
  listChanged();
}

void AddressDataManager::removeAddress(const std::string& id) {
  const AddressInfo* selected = selectedAddress();
  const bool wasSelected = selected && selected->addr_id == id;
  // The id is copied, because the caller's may belong to an address that goes.
  std::erase_if(addresses, [id](const AddressInfo& address) { return address.addr_id == id; });
  ++changes;
  listChanged();
  if (wasSelected) engine::post(events::kSelectAddress);
}

void AddressDataManager::setAddressList(const std::vector<AddressInfo>& list) {
  addresses = list;
  listChanged();
}

int AddressDataManager::beginChange() {
  ++changesUnderWay;
  return customer;
}

void AddressDataManager::endChange(int changer) {
  if (changer == customer) --changesUnderWay;
}

void AddressDataManager::forgetCustomer() {
  ++customer;
  changesUnderWay = 0;
  clear();
}

void AddressDataManager::listChanged() const { engine::post(events::kAddressListChange); }

void AddressDataManager::replaceData(const rapidjson::Value& data, XReadJson*, const std::string&) {
  std::vector<AddressInfo> list;
  if (const auto entries = XReadJson::getArray_json(data, "address_all")) {
    for (const rapidjson::Value& entry : *entries) {
      // In this reply only a remark of "1" marks the default.
      list.emplace_back(readAddressInfo(entry)).isDefault = XReadJson::getString_json(entry, "remark") == "1";
    }
  }
  setAddressList(list);
}

#include "store/AddressDataManager.h"

#include <algorithm>

#include "app/Events.h"
#include "net/XReadJson.h"

const AddressInfo* AddressDataManager::selectedAddress() const {
  const auto selected = std::ranges::find_if(addresses, &AddressInfo::isDefault);
  return selected == addresses.end() ? nullptr : &*selected;
}

void AddressDataManager::addAddress(const AddressInfo& address) {
  selectAddress(addresses.emplace_back(address).addr_id);
}

void AddressDataManager::selectAddress(const std::string& id) {
  for (AddressInfo& address : addresses) address.isDefault = address.addr_id == id;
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
}

void AddressDataManager::removeAddress(const std::string& id) {
  // The id is copied, because the caller's may belong to an address that goes.
  std::erase_if(addresses, [id](const AddressInfo& address) { return address.addr_id == id; });
}

void AddressDataManager::replaceData(const rapidjson::Value& data, XReadJson*, const std::string&) {
  clear();
  const auto list = XReadJson::getArray_json(data, "address_all");
  if (!list) return;
  for (const rapidjson::Value& entry : *list) {
    // In this reply only a remark of "1" marks the default.
    addresses.emplace_back(readAddressInfo(entry)).isDefault =
        XReadJson::getString_json(entry, "remark") == "1";
  }
}

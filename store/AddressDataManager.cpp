#include "store/AddressDataManager.h"

#include <algorithm>

#include "app/Events.h"
#include "net/XReadJson.h"

const AddressInfo* AddressDataManager::selectedAddress() const {
  const auto selected = std::ranges::find_if(addresses, &AddressInfo::isDefault);
  return selected == addresses.end() ? nullptr : &*selected;
}

namespace {

constexpr auto kSelection = "";

}  // namespace

void AddressDataManager::addAddress(const AddressInfo& address) {
  if (!isLatest(address.addr_id)) return;
  // The shop may have listed it already, and then it keeps its place.
  const auto held = std::ranges::find(addresses, address.addr_id, &AddressInfo::addr_id);
  held == addresses.end() ? void(addresses.push_back(address)) : void(*held = address);
  ++changes;
  listChanged();
  selectAddress(address.addr_id);
}

void AddressDataManager::selectAddress(const std::string& id) {
  if (!isLatest(kSelection)) return;
  for (AddressInfo& address : addresses) address.isDefault = address.addr_id == id;
  ++changes;
  engine::post(events::kSelectAddress);
}

void AddressDataManager::editAddress(const AddressInfo& edited, Selection selection) {
  if (!isLatest(edited.addr_id)) return;
  const bool selects = selection == Selection::Changed && isLatest(kSelection);
  for (AddressInfo& address : addresses) {
    if (address.addr_id == edited.addr_id) {
      const bool wasSelected = address.isDefault;
      address = edited;
      if (!selects) address.isDefault = wasSelected;
    } else if (edited.isDefault && selects) {
      address.isDefault = false;
    }
  }
  ++changes;
  listChanged();
}

void AddressDataManager::removeAddress(const std::string& id) {
  if (!isLatest(id)) return;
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

AddressDataManager::Change AddressDataManager::beginChange() {
  ++changesUnderWay;
  return {customer, answers.next()};
}

AddressDataManager::Change AddressDataManager::beginEdit(const AddressInfo& sent, Selection selection) {
  const Change change = beginChange();
  edits.push_back({change.number, sent, selection});
  listChanged();
  return change;
}

void AddressDataManager::endChange(Change change, const std::function<void()>& take) {
  if (change.customer == customer) --changesUnderWay;
  // Whatever the answer, what was sent is no longer on its way.
  const bool wasShown =
      std::erase_if(edits, [&](const Edit& edit) { return edit.number == change.number; }) > 0;
  const int changesBefore = changes;
  answering = change.number;
  take();
  answering = 0;
  if (wasShown && changes == changesBefore) listChanged();
}

bool AddressDataManager::isLatest(const std::string& about) {
  if (answering == 0) return true;
  if (!answers.take(answering, about)) return false;
  outdateEdits(about);
  return true;
}

void AddressDataManager::outdateEdits(const std::string& about) {
  for (Edit& edit : edits) {
    if (edit.number < answering && about == kSelection) edit.selection = Selection::Left;
  }
  std::erase_if(edits,
                [&](const Edit& edit) { return edit.number < answering && edit.sent.addr_id == about; });
}

void AddressDataManager::forgetCustomer() {
  ++customer;
  changesUnderWay = 0;
  edits.clear();
  clear();
}

std::vector<AddressInfo> AddressDataManager::shownAddressList() const {
  std::vector<AddressInfo> shown;
  for (const AddressInfo& address : addresses) shown.push_back(shownAddress(address));
  return shown;
}

AddressInfo AddressDataManager::shownAddress(AddressInfo address) const {
  const bool selected = address.isDefault;
  for (const Edit& edit : edits) {
    if (edit.sent.addr_id == address.addr_id) address = edit.sent;
  }
  address.isDefault = selected;
  return address;
}

std::optional<bool> AddressDataManager::sentDefault(const std::string& id) const {
  std::optional<bool> sent;
  for (const Edit& edit : edits) {
    if (edit.sent.addr_id == id && edit.selection == Selection::Changed) sent = edit.sent.isDefault;
  }
  return sent;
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

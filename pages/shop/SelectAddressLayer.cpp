#include "pages/shop/SelectAddressLayer.h"

#include <algorithm>

#include "app/Events.h"
#include "app/Navigation.h"
#include "app/Pictures.h"
#include "net/LastingReply.h"
#include "net/XHttp.h"
#include "net/XReadJson.h"
#include "pages/shop/AddAddressLayer.h"
#include "pages/shop/Address.h"
#include "pages/shop/AddressInfoLayer.h"
#include "store/AddressDataManager.h"
#include "widgets/Layout.h"
#include "widgets/XScrollView.h"

namespace {

constexpr float kCardGap = 20;

AddressDataManager& store() { return *AddressDataManager::getIntanse(); }

std::vector<AddressInfo> readAddresses(const rapidjson::Value& data) {
  std::vector<AddressInfo> addresses;
  if (const auto list = XReadJson::getArray_json(data, "address")) {
    for (const rapidjson::Value& entry : *list) addresses.push_back(readAddressInfo(entry));
  }
  return addresses;
}

// The last one that is marked as the default, or else the last of all.
const AddressInfo& defaultOf(const std::vector<AddressInfo>& addresses) {
  const auto marked = std::ranges::find_if(addresses.rbegin(), addresses.rend(), &AddressInfo::isDefault);
  return marked == addresses.rend() ? addresses.back() : *marked;
}

}  // namespace

void SelectAddressLayer::build() {
  setLayerTitle("选择收货信息");
  setBackColor(theme::kBackdrop);
  XMenuSprite* addButton = ui::pictureButton(
      pictures::kAddAddress, listener(&SelectAddressLayer::menuSelectAddAddressClickCallBack));
  addButton->setSelectType(XSelectType::Overlay);
  addOtherMenu(addButton);
  add(XScrollView::create(bodySize()))->addSpriteNames(createLayer());
  fetchAddresses();
  // A change accepted after its form closed shows here, as does the shop's list.
  listen(events::kAddressListChange, [this] { showCards(); });
}

// A form may have changed the addresses. The old cards go at once, because one that outlived a failed
// fetch would send its old texts back to the shop.
void SelectAddressLayer::XOnEnter() {
  XBarActivity::XOnEnter();
  showCards();
  fetchAddresses();
}

// Fetches come one after another as forms close, and their replies in any order. Only the latest list is
// the shop's, and only while no address has changed here since it was asked for.
void SelectAddressLayer::fetchAddresses() {
  const auto fresh = [chooser = engine::Weak<SelectAddressLayer>(this), fetch = ++fetches,
                      changes = store().changeCount()](const rapidjson::Value& data) {
    if (!chooser || chooser->hasLeftScene() || fetch != chooser->fetches || changes != store().changeCount())
      return;
    chooser->replaceData(data, XReadJson::getIntanse(), "");
  };
  lasting::send([](XHttp& http) { return http.getMyAddress(); }, lasting::forSender(fresh));
}

void SelectAddressLayer::replaceData(const rapidjson::Value& data, XReadJson*, const std::string&) {
  const std::vector<AddressInfo> addresses = readAddresses(data);
  store().setAddressList(addresses);
  if (!addresses.empty()) store().selectAddress(defaultOf(addresses).addr_id);
}

void SelectAddressLayer::showCards() {
  menuNodes.clear();
  listLayer->removeAllChildren();
  ui::BottomUpStack stack{*listLayer};
  for (const AddressInfo& info : store().shownAddressList()) {
    stack.skip(kCardGap);
    stack.add(AddressInfoLayer::create(info));
  }
  stack.resizeOwner();
}

XLayer* SelectAddressLayer::createLayer() {
  if (!listLayer) listLayer = XLayer::create();
  ui::BottomUpStack stack{*listLayer};
  for (const AddressInfo& info : store().shownAddressList()) {
    menuNodes.push_back(stack.add(createMenuNode(info), address::kRowGap));
    menuNodes.back()->setEnabled(!info.isDefault);
  }
  stack.resizeOwner();
  return listLayer;
}

XMenuNode* SelectAddressLayer::createMenuNode(const AddressInfo& info) {
  const auto look = [&](bool chosen) {
    Sprite* radio = Sprite::create(chosen ? pictures::kRadioOn : pictures::kRadioOff);
    const float right = width() - theme::kMargin;
    XLayer* row = address::row({info.consignee, info.phone_mob, info.address}, 34, right - radio->width());
    row->add(radio, {right, row->centre().y}, anchor::kRight);
    if (chosen) row->setBackColor(theme::kPressedGrey);
    return row;
  };
  XMenuNode* row = ui::choiceButton(look, listener(&SelectAddressLayer::menuSelectClickCallBack));
  row->setName(info.addr_id);
  return row;
}

void SelectAddressLayer::reload(const std::string& id) {
  for (XMenuNode* row : menuNodes) row->setEnabled(row->getName() != id);
}

void SelectAddressLayer::menuSelectClickCallBack(XMenuNode* row, XTouchType type) {
  if (type != XTouchType::Tap) return;
  store().selectAddress(row->getName());
  reload(row->getName());
}

void SelectAddressLayer::menuSelectAddAddressClickCallBack(XMenuNode*, XTouchType type) {
  if (type == XTouchType::Tap) navigation::push(AddAddressLayer::create());
}

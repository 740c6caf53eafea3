#include "pages/shop/AddressInfoLayer.h"

#include "app/Events.h"
#include "app/Navigation.h"
#include "app/Pictures.h"
#include "app/Utils.h"
#include "net/XHttp.h"
#include "net/XReadJson.h"
#include "pages/shop/Address.h"
#include "pages/shop/ChangeAddressLayer.h"
#include "pages/shop/SelectAddressLayer.h"
#include "store/AddressDataManager.h"
#include "widgets/ImageTextLayer.h"
#include "widgets/Layout.h"

namespace {

using theme::kMargin;

constexpr auto kMakeDefaultTag = "changeaddr";
constexpr float kPhoneLeft = 300;
constexpr float kEditLeft = 400;
constexpr float kDeleteLeft = 550;

// The phone box takes any text, so the stars stand for whole characters.
std::string masked(const std::string& phone) {
  constexpr std::size_t kShownDigits = 3;
  constexpr std::string_view kStars = "****";
  std::string shown;
  for (std::size_t count = 0; const std::string_view character : Utils::characters(phone)) {
    ++count;
    if (count <= kShownDigits || count > kShownDigits + kStars.size()) shown += character;
    if (count == kShownDigits) shown += kStars;
  }
  return shown;
}

bool isAccepted(const rapidjson::Value& data) { return XReadJson::getBooleanValue_json(data, "state"); }

}  // namespace

bool AddressInfoLayer::init(const AddressInfo& record) {
  if (!XLayer::init()) return false;
  info = record;
  addButtons();
  setContentSize({width(), addTexts()});
  setBackColor(theme::kWhite);
  return true;
}

void AddressInfoLayer::addButtons() {
  XLayer* strip = add(ui::box({width(), theme::kRowHeight}));
  ui::addTopLine(*strip, theme::kBackdrop);
  const auto addButton = [&](const char* caption, const char* icon, const char* chosenIcon, float left,
                             const XMenuListener& callback) {
    const auto look = [&](bool chosen) {
      return ImageTextLayer::create(chosen ? chosenIcon : icon, caption);
    };
    XMenuLayer* button =
        strip->add(ui::choiceButton(look, callback), {left, strip->centre().y}, anchor::kLeft);
    button->setName(info.addr_id);
    return button;
  };
  defaultButton = addButton("默认地址", pictures::kRadioOff, pictures::kRadioOn, kMargin,
                            listener(&AddressInfoLayer::menuSelectOrderClickCallback));
  defaultButton->setEnabled(!info.isDefault);
  addButton("编辑", pictures::kEditAddress, pictures::kEditAddress, kEditLeft,
            listener(&AddressInfoLayer::menuChangeAddressClickCallback));
  addButton("删除", pictures::kDeleteAddress, pictures::kDeleteAddress, kDeleteLeft,
            listener(&AddressInfoLayer::menuDelAddressClickCallback));
}

float AddressInfoLayer::addTexts() {
  const auto above = [](const Label* label) { return std::trunc(label->frame().top()) + kMargin; };
  const Label* street = add(ui::wrappedLabel(info.address, 28, theme::kMutedText, width() - 2 * kMargin),
                            {kMargin, theme::kRowHeight + kMargin}, anchor::kBottomLeft);
  const auto addBetween = [&](const std::string& text, float left, float right) {
    return add(ui::fittedLabel(text, 32, theme::kText, right - kMargin - left), {left, above(street)},
               anchor::kBottomLeft);
  };
  const Label* consignee = addBetween(info.consignee, kMargin, kPhoneLeft);
  const Label* phone = addBetween(masked(info.phone_mob), kPhoneLeft, width());
  return std::max(above(consignee), above(phone));
}

void AddressInfoLayer::build() {
  listen(events::kSelectAddress, [this] { followSelection(); });
}

// The flag follows too: the edit form starts from it, and saving a stale one would move the default.
void AddressInfoLayer::followSelection() {
  const AddressInfo* selected = AddressDataManager::getIntanse()->selectedAddress();
  info.isDefault = selected && selected->addr_id == info.addr_id;
  defaultButton->setEnabled(!info.isDefault);
}

void AddressInfoLayer::menuSelectOrderClickCallback(XMenuNode*, XTouchType type) {
  if (type != XTouchType::Tap) return;
  const auto request = [this](XHttp& http) {
    return http.changeAddress(info.addr_id, info.consignee, info.phone_mob, info.address, "1",
                              kMakeDefaultTag);
  };
  address::sendChange(request, lasting::forSender([id = info.addr_id](const rapidjson::Value& data) {
                        if (isAccepted(data)) AddressDataManager::getIntanse()->selectAddress(id);
                      }));
}

void AddressInfoLayer::menuChangeAddressClickCallback(XMenuNode*, XTouchType type) {
  if (type == XTouchType::Tap) navigation::push(ChangeAddressLayer::create(info));
}

void AddressInfoLayer::menuDelAddressClickCallback(XMenuNode*, XTouchType type) {
  if (type != XTouchType::Tap) return;
  const auto deleted = [card = engine::Weak<AddressInfoLayer>(this), id = info.addr_id](const auto& data) {
    // No order may go to a deleted address, even if the new list never arrives.
    if (isAccepted(data)) AddressDataManager::getIntanse()->removeAddress(id);
    // A chooser that a form covers fetches the list itself when the form closes.
    if (card && card->isShown()) navigation::replace(engine::make<SelectAddressLayer>());
  };
  address::sendChange([this](XHttp& http) { return http.delAddress(info.addr_id); },
                      lasting::forSender(deleted));
}

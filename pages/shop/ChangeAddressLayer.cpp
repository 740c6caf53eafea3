#include "pages/shop/ChangeAddressLayer.h"

#include "app/Pictures.h"
#include "net/XHttp.h"
#include "pages/shop/Address.h"
#include "store/AddressDataManager.h"
#include "widgets/Forms.h"
#include "widgets/XMenuMulSprite.h"

namespace {

constexpr float kBoxGap = 20;
constexpr float kCheckBoxGap = 10;

const char* radio(bool on) { return on ? pictures::kRadioOn : pictures::kRadioOff; }

}  // namespace

bool ChangeAddressLayer::init(const AddressInfo& record) {
  info = record;
  return AddressForm::init();
}

void ChangeAddressLayer::build() {
  setLayerTitle("修改收货信息");
  // An edit under way may have set or cleared the default already; saving again must not undo that.
  setDefault = AddressDataManager::getIntanse()->sentDefault(info.addr_id).value_or(info.isDefault);
  addCheckBox(layOut(theme::kBackdrop, kBoxGap) - kCheckBoxGap);
  contactBox->setText(info.consignee);
  phoneBox->setText(info.phone_mob);
  addressBox->setText(info.address);
}

void ChangeAddressLayer::addCheckBox(float top) {
  const Rect box = add(XMenuMulSprite::create(radio(setDefault), radio(!setDefault), radio(!setDefault),
                                              listener(&ChangeAddressLayer::menuSelectClickCallback)),
                       {centre().x, top}, anchor::kTop)
                       ->frame();
  add(ui::label("设为默认收货信息", 25, theme::kText), {box.right() + kCheckBoxGap, box.centre().y},
      anchor::kLeft);
}

XEditBox* ChangeAddressLayer::createMyEditBox(const std::string& placeholder, const std::string& normal,
                                              const std::string& focused) {
  return XEditBox::create(placeholder, normal, focused, "Arial", theme::kText, ui::kInputFontSize);
}

void ChangeAddressLayer::menuSelectClickCallback(XMenuNode*, XTouchType type) {
  if (type == XTouchType::Tap) setDefault = !setDefault;
}

// The store takes the texts that were sent, whichever page is in front when the shop agrees: an order may
// follow at once.
void ChangeAddressLayer::menuSaveClickCallback(XMenuNode*, XTouchType type) {
  if (type != XTouchType::Tap) return;
  AddressInfo edited = withEnteredTexts(info);
  edited.isDefault = setDefault;
  // Unticking the box of the selected address clears the default; leaving another one's unticked does not
  // touch it.
  const AddressInfo* selected = AddressDataManager::getIntanse()->selectedAddress();
  const auto selection = setDefault || (selected && selected->addr_id == info.addr_id)
                             ? AddressDataManager::Selection::Changed
                             : AddressDataManager::Selection::Left;
  address::sendEdit(
      [&](XHttp& http) {
        return http.changeAddress(edited.addr_id, edited.consignee, edited.phone_mob, edited.address,
                                  setDefault ? "1" : "0", "");
      },
      edited, selection, address::formReply([edited, selection](const auto&) {
        AddressDataManager::getIntanse()->editAddress(edited, selection);
      }));
}

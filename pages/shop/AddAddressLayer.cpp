#include "pages/shop/AddAddressLayer.h"

#include "app/Navigation.h"
#include "net/XHttp.h"
#include "net/XReadJson.h"
#include "pages/shop/Address.h"
#include "store/AddressDataManager.h"
#include "widgets/Forms.h"
#include "widgets/XToast.h"

namespace {

constexpr float kBoxGap = 10;
constexpr float kPictureBoxMargins = 150;

}  // namespace

void AddAddressLayer::build() {
  setLayerTitle("添加收货信息");
  layOut(theme::kHairline, kBoxGap);
}

XEditBox* AddAddressLayer::createMyEditBox(const std::string& placeholder, const std::string& normal,
                                           const std::string& focused) const {
  XEditBox* box = ui::editBox(placeholder, normal, focused);
  box->setScale((width() - kPictureBoxMargins) / box->width());
  return box;
}

void AddAddressLayer::menuSaveClickCallback(XMenuNode* button, XTouchType type) {
  if (type != XTouchType::Tap) return;
  const AddressInfo entered = withEnteredTexts({});
  if (entered.consignee.empty()) return XToast::show("请填写联系人");
  if (entered.phone_mob.empty()) return XToast::show("请填写联系电话");
  button->setEnabled(false);
  // The new address is the one that the next order goes to, whichever page is in front when the shop agrees.
  const auto saved = [form = engine::Weak<AddAddressLayer>(this), entered](const rapidjson::Value& data) {
    AddressInfo added = entered;
    added.addr_id = std::to_string(XReadJson::getInt_json(data, "addr_id"));
    AddressDataManager::getIntanse()->addAddress(added);
    if (form) navigation::close(form.get());
  };
  address::sendChange(
      [&](XHttp& http) { return http.addAddress(entered.address, entered.consignee, entered.phone_mob, ""); },
      [button = engine::Weak<XMenuNode>(button),
       told = address::formReply(saved)](const lasting::Reply& reply) {
        if (button) button->setEnabled(true);
        told(reply);
      });
}

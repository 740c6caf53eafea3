#include "pages/shop/AddressForm.h"

#include "app/Pictures.h"
#include "app/XMain.h"
#include "widgets/Forms.h"

namespace {

constexpr float kButtonLift = 50;

}  // namespace

float AddressForm::layOut(Color background, float gap) {
  setBackColor(background);
  float top = std::trunc(bodySize().height);
  const auto addBox = [&](const std::string& placeholder) {
    const ui::InputRow input = ui::inputRow(placeholder);
    top -= gap + input.row->height();
    add(input.row, {0, top});
    return input.box;
  };
  contactBox = addBox("联系人(必填)");
  phoneBox = addBox("联系电话(必填)");
  addressBox = addBox("请填写地址");
  add(ui::captionButton(pictures::kSaveButton, pictures::kSaveButtonPressed, "保存",
                        listener(&AddressForm::menuSaveClickCallback)),
      {centre().x, XMain::getInstance()->getSystemPosY() + kButtonLift}, anchor::kBottom);
  return top;
}

AddressInfo AddressForm::withEnteredTexts(AddressInfo record) const {
  record.consignee = contactBox->getText();
  record.phone_mob = phoneBox->getText();
  record.address = addressBox->getText();
  return record;
}

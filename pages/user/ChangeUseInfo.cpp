/*
 * Shows one text box filled with the field's present value and hands the edited text to save() on
 * a tap.
 */
#include "pages/user/ChangeUseInfo.h"

#include "widgets/Forms.h"

bool ChangeUseInfo::init(const std::string& title, const std::string& value, UserInfoField kind) {
  if (!XBarScroll::init()) return false;
  // build() reads these values, so it must run after init().
  titleText = title;
  valueText = value;
  fieldKind = kind;
  return true;
}

void ChangeUseInfo::build() {
  const ui::InputRow input = ui::inputRow("");
  valueBox = input.box;
  valueBox->setText(valueText);
  layOut(titleText, input.row, /*gapAbove=*/0);
}

void ChangeUseInfo::menuSelectCallBack(XMenuNode*, XTouchType type) {
  if (type == XTouchType::Tap) save(fieldKind, valueBox->getText());
}

/*
 * Shows the profile's present sex in a row that opens a dialog, and saves the choice only when the
 * save button is tapped. The dialog's answer waits in chosenSex between the two taps.
 */
#include "pages/user/ChangeUserSexLayer.h"

#include "app/Navigation.h"
#include "widgets/XSelectSexDialog.h"

void ChangeUserSexLayer::build() {
  XLayer* row = ui::borderedRow();
  sexLabel = ui::label(profile::sexName(profile::shownProfile().sex), 34, theme::kText);
  row->add(sexLabel, {theme::kMargin, row->centre().y}, anchor::kLeft);
  layOut("修改性别", ui::rowButton(row, listener(&ChangeUserSexLayer::menuSelectSexCallBack)),
         /*gapAbove=*/10);
}

void ChangeUserSexLayer::menuSelectSexCallBack(XMenuNode*, XTouchType type) {
  if (type != XTouchType::Tap) return;
  navigation::popUp(XSelectSexDialog::create(whileAlive(listener(&ChangeUserSexLayer::selectCallBack))));
}

void ChangeUserSexLayer::selectCallBack(int row) {
  // The dialog numbers its rows the other way round from the shop's codes.
  chosenSex = row == XSelectSexDialog::kMale ? profile::kMale : profile::kFemale;
  navigation::pop();
  sexLabel->setText(profile::sexName(chosenSex));
}

void ChangeUserSexLayer::menuSelectCallBack(XMenuNode*, XTouchType type) {
  // Until the dialog has answered, chosenSex is kNoSex and a tap saves nothing, although the label
  // already shows the profile's value.
  if (type != XTouchType::Tap || chosenSex == profile::kNoSex) return;
  save(UserInfoField::Sex, std::to_string(chosenSex));
}

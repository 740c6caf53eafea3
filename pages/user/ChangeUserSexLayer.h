// Changes the profile's sex through the sex dialog: a panel for navigation::wrap.
#pragma once

#include "pages/user/Profile.h"
#include "pages/user/ProfileFieldEditor.h"

class ChangeUserSexLayer : public ProfileFieldEditor {
 public:
  static ChangeUserSexLayer* create() { return engine::make<ChangeUserSexLayer>(); }

  // Takes the dialog's answer.
  void selectCallBack(int row);
  void menuSelectSexCallBack(XMenuNode* button, XTouchType type);
  void menuSelectCallBack(XMenuNode* button, XTouchType type) override;

 protected:
  void build() override;

 private:
  int chosenSex = profile::kNoSex;
  Label* sexLabel = nullptr;
};

// Changes one text field of the profile: a panel for navigation::wrap.
#pragma once

#include "pages/user/ProfileFieldEditor.h"

// An editor for one text field, told by its creator which field to save and what to show at first.
class XEditBox;

class ChangeUseInfo : public ProfileFieldEditor {
 public:
  static ChangeUseInfo* create(const std::string& title, const std::string& value, UserInfoField kind) {
    return engine::make<ChangeUseInfo>(title, value, kind);
  }
  bool init(const std::string& title, const std::string& value, UserInfoField kind);

  void menuSelectCallBack(XMenuNode* button, XTouchType type) override;

 protected:
  void build() override;

 private:
  // Null until build() makes it; the tap handler relies on that having happened.
  XEditBox* valueBox = nullptr;
  std::string titleText;
  std::string valueText;
  UserInfoField fieldKind = UserInfoField::TrueName;
};

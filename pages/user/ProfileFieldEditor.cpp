#include "pages/user/ProfileFieldEditor.h"

#include "app/Navigation.h"
#include "app/XMain.h"
#include "pages/user/Profile.h"

namespace {

constexpr float kButtonGap = 30;

}  // namespace

void ProfileFieldEditor::layOut(const std::string& title, XLayer* row, float gapAbove) {
  setLayerTitle(title);
  ui::BottomUpStack stack{*this};
  stack.add(profile::saveButton(listener(&ProfileFieldEditor::menuSelectCallBack)), kButtonGap);
  stack.add(row, gapAbove);
  stack.resizeOwner();
}

void ProfileFieldEditor::save(UserInfoField field, const std::string& value) {
  addMsgCallBackListener(XHttp::getInstance()->changeUserInfo(field, value, ""));
}

void ProfileFieldEditor::replaceData(const rapidjson::Value& data, XReadJson*) {
  if (XMain::getInstance()->updateProfile(data)) navigation::close(this);
}

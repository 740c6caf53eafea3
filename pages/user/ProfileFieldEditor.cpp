/*
 * Lays out a panel for one profile field and sends its value. The stack grows upwards, so layOut
 * adds the save button before the row that stands over it.
 */
#include "pages/user/ProfileFieldEditor.h"

#include "app/Navigation.h"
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
  profile::sendChange([&](XHttp& http) { return http.changeUserInfo(field, value, ""); },
                      profile::fieldChange(field, value),
                      [editor = engine::Weak<ProfileFieldEditor>(this)](const auto&, bool hadProfile) {
                        // The panel may be gone when the reply comes, hence the weak reference.
                        // Without a profile in the reply it stays open.
                        if (hadProfile && editor) navigation::close(editor.get());
                      });
}

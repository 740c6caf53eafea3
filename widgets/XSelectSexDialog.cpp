#include "widgets/XSelectSexDialog.h"

#include "app/Pictures.h"
#include "widgets/Layout.h"

namespace {

constexpr float kRowHeight = 100;
constexpr float kUpperRowY = 159;
constexpr float kLowerRowY = 53;

}  // namespace

bool XSelectSexDialog::init(const std::function<void(int)>& callback) {
  if (!XPushDialog::init(listener(&XSelectSexDialog::closeCall))) return false;
  sexListener = callback;
  Sprite* picture = Sprite::create(pictures::kSexDialogFrame);
  setContentSize(picture->getContentSize());
  touchRect = add(picture, centre())->frame();
  return true;
}

void XSelectSexDialog::build() {
  addRow("男", kMale, kUpperRowY);
  addRow("女", kFemale, kLowerRowY);
}

void XSelectSexDialog::addRow(const std::string& caption, int code, float y) {
  XLayer* row = ui::box({width(), kRowHeight});
  row->add(ui::label(caption, 34), row->centre());
  add(ui::rowButton(row, listener(&XSelectSexDialog::menuSelectClickCallback), code), {centre().x, y});
}

void XSelectSexDialog::menuSelectClickCallback(XMenuNode* button, XTouchType type) {
  if (type == XTouchType::Tap && sexListener) sexListener(button->getTag());
}

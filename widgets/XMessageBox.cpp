/*
 * Builds the dialog around the frame picture, whose size sets that of the box, the captions and
 * the buttons. Each button reports to its own method here, which passes a tap on to resultListener
 * as true or false.
 */
#include "widgets/XMessageBox.h"

#include <utility>

#include "app/Pictures.h"
#include "widgets/Layout.h"

namespace {

constexpr float kFontSize = 30;

Label* caption(const std::string& text, const Node& holder) {
  // Leaves a margin on both sides of the holder, so a long text is fitted inside it.
  return ui::fittedLabel(text, kFontSize, theme::kText, holder.width() - 2 * theme::kMargin);
}

XMenuLayer* answerButton(const std::string& text, const Node& box, const XMenuListener& callback) {
  XLayer* face = ui::box({box.width() / 2, box.height() / 2});
  face->add(caption(text, *face), face->centre());
  return ui::button(face, callback);
}

}  // namespace

bool XMessageBox::init(const std::string& title, const std::string& okText, const std::string& cancelText,
                       std::function<void(bool)> callback) {
  if (!XPushDialog::init(listener(&XMessageBox::closeCallBack))) return false;
  resultListener = std::move(callback);
  Sprite* picture = Sprite::create(pictures::kDialogFrame);
  XLayer* box = add(ui::box(picture->getContentSize()), centre(), anchor::kCentre);
  box->add(picture, box->centre());
  box->add(caption(title, *box), {box->centre().x, box->height() - theme::kMargin}, anchor::kTop);
  // Both buttons are placed at this one point, OK by its bottom right corner and cancel by its
  // bottom left. Each face is half the box wide, so in a box of 400 they meet at 200, with OK on
  // the left.
  const Vec2 between{box->centre().x, theme::kMargin};
  box->add(answerButton(okText, *box, listener(&XMessageBox::menuOKClickCallback)), between,
           anchor::kBottomRight);
  box->add(answerButton(cancelText, *box, listener(&XMessageBox::menuCancelClickCallback)), between,
           anchor::kBottomLeft);
  touchRect = box->frame();
  return true;
}

void XMessageBox::menuOKClickCallback(XMenuNode*, XTouchType type) {
  if (type == XTouchType::Tap && resultListener) resultListener(true);
}

void XMessageBox::menuCancelClickCallback(XMenuNode*, XTouchType type) {
  // Empties resultListener before the call, so it is already gone while the callback runs.
  if (type == XTouchType::Tap && resultListener) std::exchange(resultListener, nullptr)(false);
}

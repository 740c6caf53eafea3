/*
 * Lays a minus key, a count box and a plus key in a row, and takes the layer's width from where
 * the row ends. Each part is placed by the frame of the one before it, so they have to be added in
 * this order.
 */
#include "widgets/Stepper.h"

#include "app/Pictures.h"
#include "widgets/Layout.h"

namespace {

constexpr float kCountWidth = 70;

XMenuNode* key(const char* picture, const XMenuListener& callback) {
  return ui::pictureButton(picture, picture, callback);
}

}  // namespace

bool Stepper::init(int count, const XMenuListener& minus, const XMenuListener& plus) {
  if (!XLayer::init()) return false;
  minusButton = add(key(pictures::kStepperMinus, minus), {}, anchor::kBottomLeft);
  Sprite* box = ui::addBeside(*minusButton, Sprite::create(pictures::kStepperBox), 0);
  const XMenuNode* plusButton = ui::addBeside(*box, key(pictures::kStepperPlus, plus), 0);
  setContentSize({plusButton->frame().right(), minusButton->height()});
  countLabel = box->add(ui::label("", 34, theme::kGreen), box->centre());
  // The label must exist by now, since showCount writes straight to it.
  showCount(count);
  return true;
}

void Stepper::showCount(int count) { ui::setFittedText(*countLabel, std::to_string(count), kCountWidth); }

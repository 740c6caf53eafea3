/*
 * Stacks the feedback form from the bottom up, the submit button first and the input row above it,
 * and then fits the panel to the stack. A reply only has its message shown as a toast.
 */
#include "pages/user/UserOpinionLayer.h"

#include "app/Pictures.h"
#include "net/XReadJson.h"
#include "widgets/Forms.h"
#include "widgets/XToast.h"

namespace {

constexpr float kGapAboveButton = 45;
constexpr float kGapUnderBar = 5;

}  // namespace

void UserOpinionLayer::build() {
  setLayerTitle("意见反馈");
  ui::BottomUpStack stack{*this};
  stack.add(ui::captionButton(pictures::kSubmitButton, pictures::kSubmitButtonPressed, "提交",
                              listener(&UserOpinionLayer::menuSelectClickCallBack)),
            kGapAboveButton);
  const ui::InputRow input = ui::plainInputRow("您的宝贵意见让我们进步");
  opinionBox = input.box;
  stack.add(input.row, kGapUnderBar);
  stack.resizeOwner();
}

void UserOpinionLayer::replaceData(const rapidjson::Value& data, XReadJson*) {
  XToast::show(XReadJson::getString_json(data, "message"));
}

/*
 * Loads the reasons from the shop, builds the form once they arrive, and sends the chosen one. The
 * page's own requests, for the reasons and the policy article, are answered in replaceData and
 * told apart by tag. Requests that change the order go through sendChange instead, and their
 * answers reach the static takeAnswer, which holds the form only weakly because it may be gone by
 * then. An unpaid order takes two such rounds, the other types one.
 */
#include "pages/shop/CalcelOrderLayer.h"

#include "app/Navigation.h"
#include "app/Pictures.h"
#include "net/LastingReply.h"
#include "net/XHttp.h"
#include "pages/home/ActivityInfoLayer.h"
#include "pages/shop/OrderActions.h"
#include "widgets/Forms.h"
#include "widgets/XMenuLabel.h"
#include "widgets/XOnlySelectMenuLayer.h"
#include "widgets/XToast.h"

namespace {

using theme::kMargin;

constexpr auto kReasonsCategory = "81";
constexpr auto kPolicyCategory = "78";
constexpr auto kReasonsTag = "getCase";
constexpr auto kCancelReasonTag = "addPingLun";
// The shop lists "another reason" in this place, and the customer's own words are sent for it.
constexpr int kOtherReasonIndex = 8;

constexpr float kButtonGap = 30;
constexpr float kReasonHeight = 50;
constexpr float kReasonGap = 5;
constexpr float kTextGap = 10;

struct Wording {
  const char* action;
  const char* header;
  const char* hint;
};

Wording wordingOf(CalcelOrderLayer::Type type) {
  if (type == CalcelOrderLayer::Type::RefundPaid) {
    return {"取消订单", "取消原因", "为了帮助我们做的更好，请提交取消原因"};
  }
  return {"申请退货", "退货原因", "为了帮助我们做的更好，请提交退货原因"};
}

Node* reasonLook(const std::string& title, bool chosen) {
  XLayer* row = ui::row(kReasonHeight);
  const Vec2 start{kMargin, row->centre().y};
  const Sprite* radio =
      row->add(Sprite::create(chosen ? pictures::kRadioOn : pictures::kRadioOff), start, anchor::kLeft);
  // The title gets what the radio mark leaves: if the row is 720 wide, the mark ends at 60 and the
  // margin is 20, left is 80 and the title may be 620 wide.
  const float left = radio->frame().right() + kMargin;
  row->add(ui::fittedLabel(title, 30, theme::kMutedText, row->width() - left - kMargin), {left, start.y},
           anchor::kLeft);
  return row;
}

}  // namespace

bool CalcelOrderLayer::init(const std::string& id, const std::string& productId, Type requestType) {
  // Stored before the base class is set up, so that build finds the type even if it runs from
  // there.
  orderId = id;
  productIds = productId;
  type = requestType;
  return XBarScroll::init();
}

void CalcelOrderLayer::build() {
  setLayerTitle(wordingOf(type).action);
  if (type != Type::RefundPaid) {
    addOtherMenuNode(XMenuLabel::create("退货政策", listener(&CalcelOrderLayer::menuSelectClickCallBack),
                                        "Arial", 35, theme::kText));
  }
  // Until the answer comes the page has no form, and so no submit button.
  addMsgCallBackListener(XHttp::getInstance()->getWebInfo(kReasonsCategory, kReasonsTag));
}

// Lays the form from the bottom up, starting with the submit button and ending with the header.
// The button and reasonBox are made in the same call, which is why menuSelectCallBack can use the
// box without a null check.
void CalcelOrderLayer::buildForm(XReadJson::Array reasons) {
  const Wording wording = wordingOf(type);
  ui::BottomUpStack stack{*this};
  stack.add(ui::captionButton(pictures::kSaveButton, pictures::kSaveButtonPressed, wording.action,
                              listener(&CalcelOrderLayer::menuSelectCallBack)),
            kButtonGap);
  stack.add(makeOtherReasonRow(), kMargin);
  addReasonRows(stack, reasons);
  stack.skip(kReasonGap);
  ui::addLine(*this, {0, stack.top()}, {width(), stack.top()});
  stack.skip(kTextGap);
  stack.add(ui::textLine(wording.hint, 28, theme::kMutedText), kTextGap);
  stack.add(ui::textLine(wording.header, 34, theme::kText), kTextGap);
  stack.resizeOwner();
}

XLayer* CalcelOrderLayer::makeOtherReasonRow() {
  XLayer* row = ui::row();
  reasonBox = row->add(ui::editBox("其他原因", {width() - 2 * kMargin, row->height()}), row->centre());
  ui::addOutline(*row, reasonBox->frame());
  return row;
}

void CalcelOrderLayer::addReasonRows(ui::BottomUpStack& stack, XReadJson::Array reasons) {
  std::vector<XMenuNode*>& rows = add(XOnlySelectMenuLayer::create(""))->selectNodes;
  for (const rapidjson::Value& reason : reasons) {
    XMenuNode* row = createMenuNode(XReadJson::getString_json(reason, "title"));
    // The tag is the number of rows before this one, so the reasons get 0, 1, 2 and so on, the
    // first of them lowest on the page.
    row->setTag(static_cast<int>(rows.size()));
    rows.push_back(stack.add(row, kReasonGap));
  }
}

XMenuNode* CalcelOrderLayer::createMenuNode(const std::string& title) {
  XMenuNode* row = ui::choiceButton([&](bool chosen) { return reasonLook(title, chosen); },
                                    listener(&CalcelOrderLayer::menuSelectClickTypeCallBack));
  // The name keeps the full title for sending, whatever the fitted label shows of it.
  row->setName(title);
  return row;
}

void CalcelOrderLayer::menuSelectClickTypeCallBack(XMenuNode* row, XTouchType touch) {
  if (touch != XTouchType::Tap) return;
  // The shift by one keeps 0 free for "none chosen". The eighth reason has tag 7 and gives 8,
  // which is kOtherReasonIndex.
  selectedIndex = row->getTag() + 1;
  reasonText = row->getName();
}

void CalcelOrderLayer::menuSelectClickCallBack(XMenuNode*, XTouchType touch) {
  if (touch != XTouchType::Tap || isWaiting()) return;
  addMsgCallBackListener(XHttp::getInstance()->getWebInfo(kPolicyCategory, ""));
}

// Sends nothing while another request is under way or before a reason is chosen. For an unpaid
// order only the reason goes out here, and takeAnswer sends the deletion after it; the other types
// send product, reason and request in one call.
void CalcelOrderLayer::menuSelectCallBack(XMenuNode*, XTouchType touch) {
  if (touch != XTouchType::Tap || isWaiting() || lasting::waitForRequests()) return;
  if (selectedIndex == 0) return XToast::show("请选择一条原因");
  const std::string& reason = selectedIndex == kOtherReasonIndex ? reasonBox->getText() : reasonText;
  const bool cancels = type == Type::CancelUnpaid;
  sendChange(engine::Weak<CalcelOrderLayer>(this), orderId, cancels ? kCancelReasonTag : order::kChangeTag,
             [&](XHttp& http) {
               return cancels ? http.addPingLun(orderId, reason, kCancelReasonTag)
                              : http.removePayOrder(orderId, productIds, reason, order::kChangeTag);
             });
}

// A cancellation is a reason and then a deletion. Each answer is told, and the next step taken, whichever
// page is in front by then; the form itself closes only while it is there.
void CalcelOrderLayer::sendChange(engine::Weak<CalcelOrderLayer> form, const std::string& orderId,
                                  const std::string& tag, const lasting::Request& request) {
  // The callback takes copies of the id and the tag, since the caller's strings may be gone when
  // the answer arrives.
  lasting::send(request, lasting::forSender([form, orderId, tag](const rapidjson::Value& data) {
                  takeAnswer(form, orderId, tag, data);
                }));
}

// The tag tells which step was answered. For an unpaid order the first answer carries
// kCancelReasonTag: a false state ends the matter with a message, a true one sends the deletion
// under kChangeTag. The answer to that takes the first branch, so the chain stops after two
// rounds.
void CalcelOrderLayer::takeAnswer(const engine::Weak<CalcelOrderLayer>& form, const std::string& orderId,
                                  const std::string& tag, const rapidjson::Value& data) {
  if (tag == order::kChangeTag) {
    const bool seen = form && form->isShown();
    // acceptChange has to come first in the condition: it also shows the shop's message, which
    // would be lost for a form no longer in front if seen were tested before it.
    if (order::acceptChange(data, order::whereSeen(seen)) && seen) navigation::close(form.get());
  } else if (!XReadJson::getBooleanValue_json(data, "state")) {
    XToast::show("删除订单失败");
  } else {
    sendChange(form, orderId, order::kChangeTag,
               [&](XHttp& http) { return http.removeOrder(orderId, order::kChangeTag); });
  }
}

void CalcelOrderLayer::replaceData(const rapidjson::Value& data, XReadJson*, const std::string& tag) {
  if (tag == kReasonsTag) {
    // An answer without the list of articles builds nothing.
    if (const auto reasons = XReadJson::getArray_json(data, "article")) buildForm(*reasons);
  } else {
    ActivityInfoLayer::openFirstArticle(data);
  }
}

// The form that asks the shop to cancel an order, or to refund or take back one of its products. The
// reasons to choose from come from the shop; the page closes when the shop has accepted the request.
#pragma once

#include "app/XBarScroll.h"
#include "net/LastingReply.h"
#include "net/XHttpMsgDelegate.h"
#include "net/XReadJson.h"
#include "widgets/XMenuNode.h"

class XEditBox;

namespace ui {
class BottomUpStack;
}

class CalcelOrderLayer : public XBarScroll, public XHttpMsgDelegate {
 public:
  enum class Type { CancelUnpaid = 0, RefundPaid = 1, ReturnCompleted = 2 };

  static CalcelOrderLayer* create(const std::string& orderId, const std::string& productId, Type type) {
    return engine::make<CalcelOrderLayer>(orderId, productId, type);
  }
  bool init(const std::string& id, const std::string& productId, Type requestType);

  XMenuNode* createMenuNode(const std::string& title);
  // A reason, the link to the return policy, and the submit button.
  void menuSelectClickTypeCallBack(XMenuNode* row, XTouchType touch);
  void menuSelectClickCallBack(XMenuNode* button, XTouchType touch);
  void menuSelectCallBack(XMenuNode* button, XTouchType touch);

  using XHttpMsgDelegate::replaceData;
  void replaceData(const rapidjson::Value& data, XReadJson* reader, const std::string& tag) override;

 protected:
  void build() override;

 private:
  static void sendChange(engine::Weak<CalcelOrderLayer> form, const std::string& orderId,
                         const std::string& tag, const lasting::Request& request);
  static void takeAnswer(const engine::Weak<CalcelOrderLayer>& form, const std::string& orderId,
                         const std::string& tag, const rapidjson::Value& data);
  void buildForm(XReadJson::Array reasons);
  XLayer* makeOtherReasonRow();
  void addReasonRows(ui::BottomUpStack& stack, XReadJson::Array reasons);

  XEditBox* reasonBox = nullptr;
  // Counts the reasons from 1; 0 until one is chosen.
  int selectedIndex = 0;
  std::string orderId;
  std::string productIds;
  Type type = Type::CancelUnpaid;
  std::string reasonText;
};

// One order as a card: its products, its total and the actions that its status allows. In the list it also
// shows the order's number and time, and a tap on it opens the detail page.
#pragma once

#include "net/LastingReply.h"
#include "net/XHttpMsgDelegate.h"
#include "pages/shop/OrderActions.h"
#include "pages/shop/OrderStatus.h"
#include "store/Records.h"
#include "widgets/XMessageBox.h"

class OrderInfoLayer : public XLayer, public XHttpMsgDelegate {
 public:
  static OrderInfoLayer* createWithID(const OrderListInfo& info, OrderStatus type, bool inList) {
    return engine::make<OrderInfoLayer>(info, type, inList);
  }
  bool init(const OrderListInfo& info, OrderStatus type, bool listed);

  // Every action button. One that concerns a product is named after the product's id.
  void menuDeleteClickCallback(XMenuNode* button, XTouchType type);
  // The listed card as a whole.
  void menuPayClickCallback(XMenuNode* button, XTouchType type);
  // The answer to "delete this order?".
  void selectDel(bool confirmed);

  // Takes the answer to a change or a deletion of the order while the card is there.
  using XHttpMsgDelegate::replaceData;
  void replaceData(const rapidjson::Value& data, XReadJson* reader, const std::string& tag) override;

 private:
  // The buttons' tags. To proceed is to pay an unpaid order, or else to ask for a refund or a return.
  enum class Action { Delete = 0, Proceed = 1, Withdraw = 2 };

  XLayer* makeTotalRow();
  XLayer* makeProductRow(const OrderViewInfo& product);
  XLayer* makeTimeRow() const;
  // Returns where its left edge is.
  float addProductAction(XLayer& row, const OrderViewInfo& product);
  XMenuNode* makeButton(const char* normal, const char* pressed, Action action,
                        const std::string& productId = "");
  bool takesRequests() const { return orderType == OrderStatus::Paid || orderType == OrderStatus::Completed; }
  void openRequestPage(const std::string& productId);
  void withdrawRequest(const std::string& productId);
  // The answer is told, and a deletion stored, whichever page is in front by then.
  void sendChange(const lasting::Request& request, const std::string& tag);
  static bool accept(const rapidjson::Value& data, const std::string& tag, const OrderListInfo& info,
                     order::Seen seen);
  void showFreshList();

  OrderListInfo orderInfo;
  OrderStatus orderType = OrderStatus::Unpaid;
  bool inList = false;
  engine::Weak<XMessageBox> dialog;
};

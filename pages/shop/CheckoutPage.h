// What the two checkouts share: a scrolling body over the total and the submit button, the checks before an
// order is sent, the rule that only one order is under way at a time, and what its reply does.
#pragma once

#include <functional>

#include "app/XBarActivity.h"
#include "net/LastingReply.h"

class CheckoutPage : public XBarActivity {
 public:
  // Whether a customer is logged in. If not, says so and opens the login page.
  static bool requireLogin();

  // The submit button.
  void menuPassClickCallback(XMenuNode* button, XTouchType type);

 protected:
  // What an accepted order changes besides its message. It runs whichever page is in front by then, so it
  // must not use the checkout. When `forSender` is false its customer has signed out, and only what belongs
  // to the device may change. True when the order is complete, and the checkout may give way.
  using OrderAccepted = std::function<bool(const rapidjson::Value& data, bool forSender)>;

  bool init(XLayer* content);
  void showTotal(const std::string& text);
  // Sends the order. Once it is accepted, a checkout that is still in front gives way to the user centre.
  void placeOrder(const lasting::Request& request, OrderAccepted accepted);

  virtual bool hasPayType() const = 0;
  // Called with a customer, an address and a pay type at hand.
  virtual void sendOrder() = 0;

 private:
  // True when the order was accepted and is complete.
  static bool takeReply(const lasting::Reply& reply, const OrderAccepted& accepted);

  XLayer* makeTotalBar();

  XScrollView* bodyScroll = nullptr;
  Label* totalLabel = nullptr;
};

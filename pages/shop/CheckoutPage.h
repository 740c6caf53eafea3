// What the two checkouts share: a scrolling body over the total and the submit button, the checks before an
// order is sent, and the rule that only one order is under way at a time.
#pragma once

#include "app/XBarActivity.h"

class CheckoutPage : public XBarActivity {
 public:
  // Whether a customer is logged in. If not, says so and opens the login page.
  static bool requireLogin();

  // The submit button.
  void menuPassClickCallback(XMenuNode* button, XTouchType type);

  using XBarActivity::replaceData;
  void replaceData(const rapidjson::Value& data, XReadJson* reader, const std::string& tag) override;

 protected:
  bool init(XLayer* content);
  void showTotal(const std::string& text);
  static void leaveForUserCentre();

  virtual bool hasPayType() const = 0;
  // Called with a customer, an address and a pay type at hand.
  virtual void sendOrder() = 0;
  virtual void orderAccepted(const rapidjson::Value& data) = 0;

 private:
  XLayer* makeTotalBar();

  XScrollView* bodyScroll = nullptr;
  Label* totalLabel = nullptr;
};

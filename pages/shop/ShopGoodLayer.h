// One line of the basket as a row. Its stepper changes the basket itself; a read-only row states the count.
#pragma once

#include "store/Records.h"
#include "widgets/XMessageBox.h"

class Stepper;

class ShopGoodLayer : public XLayer {
 public:
  static ShopGoodLayer* create(const OrderInfo& line, bool readOnly) {
    return engine::make<ShopGoodLayer>(line, readOnly);
  }
  bool init(const OrderInfo& line, bool readOnly);

  void menuSelectAddClickCallback(XMenuNode* button, XTouchType type);
  void menuSelectSubClickCallback(XMenuNode* button, XTouchType type);
  // The answer to the question whether the line is to be deleted.
  void selectEnable(bool confirmed);

 private:
  void addName();
  void addEditableDetails();
  void addReadOnlyDetails();
  void addPrice(Vec2 signPosition, Vec2 anchor, float drop, float right);
  void setCount(int value);
  void askToDelete();

  Stepper* stepper = nullptr;
  int count = 0;
  OrderInfo orderInfo;
  engine::Weak<XMessageBox> dialog;
};

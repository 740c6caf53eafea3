// A count between a minus and a plus key. Its owner keeps the number, and decides what the keys do.
#pragma once

#include "widgets/XMenuNode.h"

class Stepper : public XLayer {
 public:
  static Stepper* create(int count, const XMenuListener& minus, const XMenuListener& plus) {
    return engine::make<Stepper>(count, minus, plus);
  }
  bool init(int count, const XMenuListener& minus, const XMenuListener& plus);

  void showCount(int count);
  void enableMinus(bool on) { minusButton->setEnabled(on); }

 private:
  XMenuNode* minusButton = nullptr;
  Label* countLabel = nullptr;
};

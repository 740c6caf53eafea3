// The letter index at the side of a sorted list: "#", then A to Z. It reports the row under the finger
// whenever that changes. Give it its height before it enters the scene.
#pragma once

#include "app/XLayer.h"

class XFirstNameSelect : public engine::Layer {
 public:
  static XFirstNameSelect* create() { return engine::make<XFirstNameSelect>(); }

  // Told -1 for "#", and 0 to 25 for the letters.
  void setSelectListener(const std::function<void(int)>& callback) { letterListener = callback; }
  void setTouchEnable(bool value) { touchEnable = value; }
  // Only the touch's height counts.
  XLayer* getItemForTouch(const Touch& touch) const;

 protected:
  void onEnter() override;
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }

 private:
  XLayer* currentItem = nullptr;
  bool touchEnable = true;
  std::function<void(int)> letterListener;
  ColorLayer* maskLayer = nullptr;
};

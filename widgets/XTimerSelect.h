// A modal date-and-time picker: six wheels that snap to the row in a white band. It closes itself.
// It is not on the page stack, so the back key closes it only if its owner calls ClickBackButton().
#pragma once

#include "widgets/XMenuNode.h"

class XTimerSelect : public XLayer {
 public:
  using TimeListener = std::function<void(const std::string&)>;

  // `onTime` gets a confirmed moment, as in "2015-2-28 9:5:0". `onClose` is told of every closing.
  static XTimerSelect* create(const TimeListener& onTime, const std::function<void()>& onClose) {
    return engine::make<XTimerSelect>(onTime, onClose);
  }
  // Shows the picker, and returns the dim layer that holds it.
  static ColorLayer* create(XTimerSelect* picker);
  bool init(const TimeListener& onTime, const std::function<void()>& onClose);

  void scrollEnd(engine::ScrollView* view);
  // Gives the day wheel the days of the chosen month.
  void refresh();
  void menuSelectClickCallback(XMenuNode* button, XTouchType type);
  void ClickBackButton() override { getParent()->removeFromParent(); }

 protected:
  void build() override;
  void onExit() override;
  bool onTouchBegan(const Touch& touch) override;
  bool onWheel(Vec2, float) override { return true; }

 private:
  // The wheels' tags, from the left.
  enum WheelTag { kYear, kMonth, kDay, kHour, kMinute, kSecond, kWheelCount };
  struct Wheel {
    int first;
    int& value;
    XLayer*& rows;
  };

  Wheel wheel(int tag);
  float columnWidth() const;
  void addWheel(int tag);
  void fillWheel(int tag, int last);

  TimeListener timeListener;
  std::function<void()> exitListener;
  // Every wheel starts on its last row.
  int year = 0;
  int month = 12;
  int day = 31;
  int hour = 24;
  int minute = 59;
  int second = 59;
  XLayer* yearLayer = nullptr;
  XLayer* monthLayer = nullptr;
  XLayer* dayLayer = nullptr;
  XLayer* hourLayer = nullptr;
  XLayer* minuteLayer = nullptr;
  XLayer* secondLayer = nullptr;
};

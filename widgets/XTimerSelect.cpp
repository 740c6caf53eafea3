#include "widgets/XTimerSelect.h"

#include <algorithm>
#include <cmath>

#include "app/Utils.h"
#include "widgets/Layout.h"
#include "widgets/XScrollView.h"

namespace {

constexpr float kWindowShare = 0.75f;
constexpr float kRowHeight = 50;
constexpr float kWheelHeight = 3 * kRowHeight;
constexpr int kFirstYear = 1970;
constexpr int kConfirmTag = 0;
constexpr int kCancelTag = 1;
constexpr Color kRowOutline{179, 179, 179};

int daysIn(int year, int month) {
  if (month == 2) return year % 4 == 0 ? 29 : 28;
  return month == 4 || month == 6 || month == 9 || month == 11 ? 30 : 31;
}

// An empty row's height at each end lets the first and the last row reach the band.
float columnHeight(int rowCount) { return static_cast<float>(std::max(rowCount, 0) + 2) * kRowHeight; }

// The row nearest to the band, from 0. Halfway between two, it is the lower one.
int rowInBand(float offset) { return static_cast<int>(std::ceil(-offset / kRowHeight - 0.5f)); }

Vec2 offsetOfRow(int row) { return {0, static_cast<float>(-row) * kRowHeight}; }

XLayer* numberRow(int number, float width) {
  XLayer* row = ui::box({width, kRowHeight});
  row->add(ui::label(std::to_string(number), 30, theme::kText), row->centre());
  ui::addOutline(*row, {{}, row->getContentSize()}, kRowOutline);
  return row;
}

}  // namespace

ColorLayer* XTimerSelect::create(XTimerSelect* picker) {
  ColorLayer* dim = ColorLayer::create(theme::kVeil, engine::sceneSize());
  dim->add(picker, dim->centre() - picker->centre());
  return engine::director().runningScene()->add(dim, {}, theme::kBarButtonZ);
}

bool XTimerSelect::init(const TimeListener& onTime, const std::function<void()>& onClose) {
  if (!XLayer::init()) return false;
  timeListener = onTime;
  exitListener = onClose;
  setContentSize({width() * kWindowShare, height() * kWindowShare});
  return true;
}

void XTimerSelect::build() {
  listenForTouches(engine::TouchMode::Swallow);
  setBackColor(theme::kBackdrop);
  year = Utils::toInt(Utils::formatTime());
  add(ui::box({width(), kRowHeight}, theme::kWhite), centre(), anchor::kCentre);
  ui::addOutline(*this, {{0, (height() - kWheelHeight) / 2}, {width(), kWheelHeight}}, theme::kBorder);
  for (int tag = 0; tag < kWheelCount; ++tag) addWheel(tag);

  const auto button = [this](const char* caption, int tag) {
    return ui::rowButton(ui::label(caption, 40, theme::kText),
                         listener(&XTimerSelect::menuSelectClickCallback), tag);
  };
  add(button("确定", kConfirmTag), {centre().x - theme::kMargin, theme::kMargin}, anchor::kBottomRight);
  add(button("取消", kCancelTag), {centre().x + theme::kMargin, theme::kMargin}, anchor::kBottomLeft);
}

XTimerSelect::Wheel XTimerSelect::wheel(int tag) {
  const Wheel wheels[kWheelCount] = {
      {kFirstYear, year, yearLayer}, {1, month, monthLayer},   {1, day, dayLayer},
      {1, hour, hourLayer},          {0, minute, minuteLayer}, {0, second, secondLayer}};
  return wheels[tag];
}

float XTimerSelect::columnWidth() const { return std::trunc(width() / float{kWheelCount}); }

void XTimerSelect::addWheel(int tag) {
  wheel(tag).rows = XLayer::create();
  fillWheel(tag, wheel(tag).value);
  XScrollView* list = XScrollView::create({columnWidth(), kWheelHeight});
  list->setTag(tag);
  list->setScrollListener([this](engine::ScrollView* view) { scrollEnd(view); });
  add(list, {static_cast<float>(tag) * columnWidth(), centre().y}, anchor::kLeft);
  list->addSpriteNames(wheel(tag).rows);
}

void XTimerSelect::fillWheel(int tag, int last) {
  const Wheel filled = wheel(tag);
  filled.rows->removeAllChildren();
  for (int number = filled.first; number <= last; ++number) {
    filled.rows->add(numberRow(number, columnWidth()),
                     {0, static_cast<float>(number - filled.first + 1) * kRowHeight});
  }
  filled.rows->setContentSize({columnWidth(), columnHeight(last - filled.first + 1)});
}

// A wheel may stop while it is pulled past an end, where there is no row to choose.
void XTimerSelect::scrollEnd(engine::ScrollView* view) {
  const int tag = view->getTag();
  const int row = rowInBand(view->clampOffset(view->getOffset()).y);
  view->setOffset(offsetOfRow(row));
  wheel(tag).value = wheel(tag).first + row;
  if (tag == kYear || tag == kMonth) refresh();
}

void XTimerSelect::refresh() {
  const int days = daysIn(year, month);
  if (!dayLayer || dayLayer->height() == columnHeight(days)) return;
  // The confirm and cancel buttons share their tags with other wheels, but not with this one.
  auto* list = static_cast<XScrollView*>(getChildByTag(kDay));
  // A day that the new month lacks becomes its last one.
  day = std::clamp(1 + rowInBand(list->getScrollPostion()), 1, days);
  fillWheel(kDay, days);
  list->setScrollViewendpoint(offsetOfRow(day - 1));
}

void XTimerSelect::menuSelectClickCallback(XMenuNode* button, XTouchType type) {
  if (type != XTouchType::Tap) return;
  if (button->getTag() == kConfirmTag && timeListener) {
    using std::to_string;
    timeListener(to_string(year) + '-' + to_string(month) + '-' + to_string(day) + ' ' + to_string(hour) +
                 ':' + to_string(minute) + ':' + to_string(second));
  }
  if (isInScene()) ClickBackButton();
}

bool XTimerSelect::onTouchBegan(const Touch& touch) {
  if (!containsScenePoint(touch.location)) ClickBackButton();
  return true;
}

void XTimerSelect::onExit() {
  XLayer::onExit();
  if (exitListener) exitListener();
}

#include "widgets/XScrollViewAd.h"

#include <cmath>
#include <utility>

#include "widgets/Layout.h"

namespace {

constexpr auto kTimer = "timer";
constexpr float kPageSeconds = 3;
constexpr float kSlideSeconds = 0.3f;
constexpr float kDragSlop = 5;

}  // namespace

void XScrollViewAd::onEnter() {
  XLayer::onEnter();
  listenForTouches(engine::TouchMode::Share);
  startTimer();
}

void XScrollViewAd::build() {
  if (pageNodes.empty()) loadingLabel = add(ui::label("加载中...", 45), centre(), 2);
}

void XScrollViewAd::addMenuNode(XMenuNode* page) {
  if (loadingLabel) std::exchange(loadingLabel, nullptr)->removeFromParent();
  const float left = static_cast<float>(pageNodes.size()) * pageSize.width;
  pageNodes.push_back(add(page, {left, 0}, anchor::kBottomLeft));
  setContentSize({left + pageSize.width, height()});
  refreshView();
}

void XScrollViewAd::timer(float) {
  ++currentPage;
  refreshView();
}

void XScrollViewAd::refreshView() {
  if (currentPage < 1 || currentPage > std::ssize(pageNodes)) currentPage = pageNodes.empty() ? 0 : 1;
  run({engine::moveTo(kSlideSeconds,
                      {static_cast<float>(1 - currentPage) * pageSize.width, getPosition().y})});
  if (pageSelectListener) pageSelectListener(currentPage - 1);
}

void XScrollViewAd::menuSelectClickCallback(XMenuNode* button, XTouchType type) {
  if (type != XTouchType::Tap) return;
  selectIndex(button->getTag());
  refreshView();
}

XMenuNode* XScrollViewAd::getItemForTouch(const Touch& touch) const {
  for (XMenuNode* page : pageNodes) {
    if (page->getItemForTouch(touch)) return page;
  }
  return nullptr;
}

bool XScrollViewAd::onTouchBegan(const Touch& touch) {
  if (!touchable || !isInThisView(touch.location)) return false;
  unschedule(kTimer);
  return true;
}

void XScrollViewAd::onTouchMoved(const Touch& touch) {
  const float across = std::abs(touch.travel().x);
  const float along = std::abs(touch.travel().y);
  if (across > kDragSlop || along > kDragSlop) moveCallBack();
  if (across > along) setPositionX(getPosition().x + touch.step().x);
}

void XScrollViewAd::onTouchEnded(const Touch& touch) {
  const float dragged = touch.travel().x;
  if (std::abs(dragged) > pageSize.width / 2) currentPage += dragged > 0 ? -1 : 1;
  settle();
}

void XScrollViewAd::startTimer() {
  scheduleEvery(kTimer, kPageSeconds, [this] { timer(kPageSeconds); });
}

void XScrollViewAd::settle() {
  moveEndCallBack();
  refreshView();
  startTimer();
}

#include "platform/engine/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Director.h"

namespace engine {
namespace {

constexpr auto kMotionKey = "motion";

constexpr float kDragThreshold = 8;    // Units that a finger travels before it drags.
constexpr float kStretch = 0.5f;       // How much of a pull past an end the content follows.
constexpr double kFlickWindow = 0.1;   // Seconds of a drag's end that give its speed.
constexpr float kTopSpeed = 8000;      // Units per second.
constexpr float kRestingSpeed = 40;    // Units per second.
constexpr float kFriction = 3;         // Decay of the speed per second, inside the limits.
constexpr float kBraking = 45;         // The same, past an end.
constexpr float kSpring = 14;          // Decay of the overshoot per second.
constexpr float kSnapDistance = 0.5f;  // An overshoot this small ends at once.
constexpr float kWheelPause = 0.12f;   // Seconds without a notch that count as letting go.
constexpr float kWheelStretch = 60;    // How far the wheel pulls past an end.

}  // namespace

bool ScrollView::init(Size viewSize) {
  setContentSize(viewSize);
  setContainer(make<Node>());
  listenForTouches(TouchMode::Share);
  return true;
}

void ScrollView::setContainer(Node* container) {
  if (!container || container == getContainer()) return;
  if (container_ && container_->getParent() == this) container_->removeFromParent();
  container_ = container->shared_from_this();
  container->setAnchor(anchor::kBottomLeft);
  addChild(container);
}

void ScrollView::removeAllChildren() {
  Layer::removeAllChildren();
  setContainer(make<Node>());
}

void ScrollView::setDraggable(bool draggable) {
  draggable_ = draggable;
  if (draggable || !isMoving()) return;
  unschedule(kMotionKey);
  finger_.reset();
  motion_ = Motion::Resting;
  setOffset(clampOffset(getOffset()));
}

void ScrollView::setOffset(Vec2 offset) {
  container_->setPosition(offset);
  report(&ScrollViewDelegate::scrollViewDidScroll);
}

Vec2 ScrollView::clampOffset(Vec2 offset) const {
  const float atRight = std::min(width() - container_->width(), 0.f);
  const float atTop = height() - container_->height();
  if (direction_ == Direction::Horizontal) return {std::clamp(offset.x, atRight, 0.f), offset.y};
  return {offset.x, std::clamp(offset.y, atTop, std::max(atTop, 0.f))};
}

void ScrollView::onExit() {
  finger_.reset();
  motion_ = Motion::Resting;
  Layer::onExit();
}

bool ScrollView::onTouchBegan(const Touch& touch) {
  if (!draggable_ || finger_ || !containsScenePoint(touch.location)) return false;
  unschedule(kMotionKey);
  const bool interrupted = motion_ == Motion::Coasting;
  finger_ = touch.id;
  motion_ = Motion::Held;
  samples_.clear();
  recordSample(touch);
  if (interrupted) report(&ScrollViewDelegate::scrollViewDidScrollEnd);
  return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
  if (finger_ != touch.id) return;
  recordSample(touch);
  if (motion_ == Motion::Dragged) return pull(along(touch.step()));
  if (std::abs(along(touch.travel())) < kDragThreshold) return;
  motion_ = Motion::Dragged;
  pull(along(touch.travel()));
}

void ScrollView::onTouchEnded(const Touch& touch) {
  if (finger_ != touch.id) return;
  finger_.reset();
  if (motion_ != Motion::Dragged) return comeToRest();
  recordSample(touch);
  release(flickSpeed());
}

void ScrollView::onTouchCancelled(const Touch& touch) {
  if (finger_ != touch.id) return;
  finger_.reset();
  comeToRest();
}

bool ScrollView::onWheel(Vec2 point, float distance) {
  if (!draggable_ || finger_ || !containsScenePoint(point)) return false;
  const float step = direction_ == Direction::Vertical ? distance : -distance;
  // The wheel stops at an end; only a further turn pulls past it, as a finger would.
  const float reached = along(clampOffset(getOffset() + Vec2{step, step}));
  const bool atEnd = reached == along(clampOffset(getOffset()));
  moveBy(reached + (atEnd ? std::clamp(step, -kWheelStretch, kWheelStretch) : 0) - along(getOffset()));
  motion_ = Motion::Dragged;
  scheduleOnce(kMotionKey, kWheelPause, [this] { release(0); });
  return true;
}

void ScrollView::moveBy(float distance) {
  setOffset(getOffset() + (direction_ == Direction::Vertical ? Vec2{0, distance} : Vec2{distance, 0}));
}

void ScrollView::pull(float distance) {
  const float free = along(getOffset()) + overshoot() * (1 / kStretch - 1) + distance;
  const float inside = along(clampOffset({free, free}));
  moveBy(inside + (free - inside) * kStretch - along(getOffset()));
}

void ScrollView::recordSample(const Touch& touch) {
  const double now = director().now();
  samples_.push_back({now, along(touch.travel())});
  while (now - samples_.front().time > kFlickWindow) samples_.pop_front();
}

float ScrollView::flickSpeed() const {
  const auto seconds = static_cast<float>(samples_.back().time - samples_.front().time);
  if (seconds <= 0) return 0;
  return std::clamp((samples_.back().travel - samples_.front().travel) / seconds, -kTopSpeed, kTopSpeed);
}

void ScrollView::release(float speed) {
  speed_ = overshoot() == 0 ? speed : 0;
  motion_ = Motion::Coasting;
  schedule(kMotionKey, [this](float seconds) { return coast(seconds); });
  report(&ScrollViewDelegate::scrollViewWillScrollEnd);
}

bool ScrollView::coast(float seconds) {
  speed_ *= std::exp(-(overshoot() == 0 ? kFriction : kBraking) * seconds);
  if (std::abs(speed_) < kRestingSpeed) {
    comeToRest();
    return false;
  }
  moveBy(speed_ * seconds);
  return true;
}

void ScrollView::comeToRest() {
  motion_ = Motion::Returning;
  schedule(kMotionKey, [this](float seconds) { return springBack(seconds); });
  report(&ScrollViewDelegate::scrollViewDidScrollEnd);
}

// Aims anew in every frame, because the content may grow while it bounces.
bool ScrollView::springBack(float seconds) {
  if (std::abs(overshoot()) > kSnapDistance) {
    moveBy(overshoot() * (std::exp(-kSpring * seconds) - 1));
    return true;
  }
  motion_ = Motion::Resting;
  if (overshoot() != 0) setOffset(clampOffset(getOffset()));
  return false;
}

void ScrollView::report(void (ScrollViewDelegate::*callback)(ScrollView*)) {
  if (delegate_ && !hasLeftScene()) (delegate_->*callback)(this);
}

}  // namespace engine

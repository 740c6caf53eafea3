// A window onto a larger container that a finger or the wheel moves along one axis. It clips, coasts
// after a flick, bounces at the ends, and shares its touches with whatever lies behind it.
#pragma once

#include <deque>

#include "platform/engine/Layer.h"

namespace engine {

class ScrollView;

class ScrollViewDelegate {
 public:
  virtual ~ScrollViewDelegate() = default;

  // After every change of the offset.
  virtual void scrollViewDidScroll(ScrollView*) = 0;
  // A drag that moved has been released; the coasting has not begun.
  virtual void scrollViewWillScrollEnd(ScrollView*) = 0;
  // The content has come to rest, or a touch has ended without a flick. It may still have to bounce back.
  virtual void scrollViewDidScrollEnd(ScrollView*) = 0;
  virtual void scrollViewDidZoom(ScrollView*) = 0;
};

class ScrollView : public Layer {
 public:
  enum class Direction { Horizontal = 0, Vertical = 1 };

  // The node's content size is the size of the window.
  static ScrollView* create(Size viewSize) { return make<ScrollView>(viewSize); }
  bool init(Size viewSize);

  void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }
  void setDirection(Direction direction) { direction_ = direction; }
  Direction getDirection() const { return direction_; }
  void setDraggable(bool draggable);
  bool isDraggable() const { return draggable_; }

  // Replaces the container. The limits always follow the container's size.
  void setContainer(Node* container);
  Node* getContainer() const { return container_.get(); }
  // Leaves an empty container.
  void removeAllChildren() override;

  // The offset is the position of the container's bottom-left corner in the window.
  void setOffset(Vec2 offset);
  Vec2 getOffset() const { return container_->getPosition(); }
  // The nearest offset that leaves no gap. Content that fits lies at the top or at the left.
  Vec2 clampOffset(Vec2 offset) const;
  bool isMoving() const { return motion_ != Motion::Resting; }

 protected:
  void onExit() override;
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& touch) override;
  bool onWheel(Vec2 point, float distance) override;
  std::optional<Rect> clipBounds() const override { return Rect{{}, getContentSize()}; }

 private:
  enum class Motion { Resting, Held, Dragged, Coasting, Returning };
  struct Sample {
    double time;
    float travel;
  };

  float along(Vec2 vector) const { return direction_ == Direction::Vertical ? vector.y : vector.x; }
  float overshoot() const { return along(getOffset() - clampOffset(getOffset())); }
  void moveBy(float distance);
  void pull(float distance);
  void recordSample(const Touch& touch);
  float flickSpeed() const;
  void release(float speed);
  bool coast(float seconds);
  void comeToRest();
  bool springBack(float seconds);
  void report(void (ScrollViewDelegate::*callback)(ScrollView*));

  ScrollViewDelegate* delegate_ = nullptr;
  // Shared, so that it stays valid even if it is taken out of the view.
  std::shared_ptr<Node> container_;
  Direction direction_ = Direction::Vertical;
  bool draggable_ = true;
  Motion motion_ = Motion::Resting;
  std::optional<int> finger_;
  std::deque<Sample> samples_;
  float speed_ = 0;
};

}  // namespace engine

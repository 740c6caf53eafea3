// The scene graph. A parent owns its children. A node without a parent lives until the frame or the
// input event at hand is over, so nothing is ever freed under a running callback.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Actions.h"
#include "platform/engine/Events.h"
#include "platform/engine/Geometry.h"
#include "platform/engine/Touch.h"

namespace engine {

class Canvas;
class Node;

// Keeps a new node until the frame or the input event at hand is over.
void adopt(std::unique_ptr<Node> node);

// Two-phase creation: constructs a T and calls its init with the arguments. Null when that fails.
template <class T, class... Args>
T* make(Args&&... args) {
  T* node = new T;
  adopt(std::unique_ptr<Node>(node));
  return node->init(std::forward<Args>(args)...) ? node : nullptr;
}

class Node : public std::enable_shared_from_this<Node> {
 public:
  static constexpr int kNoTag = -1;

  Node() = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node();

  bool init() { return true; }

  // The tree. Children are drawn by z, then in adding order; negative z lies under the parent.
  // A null child is ignored, so that a failed creation shows nothing.
  void addChild(Node* child, int z = 0);
  // Places a child and adds it in one step: by its own anchor, or by the one given.
  template <class T>
  T* add(T* child, Vec2 position = {}, int z = 0) {
    if (child) child->setPosition(position);
    addChild(child, z);
    return child;
  }
  template <class T>
  T* add(T* child, Vec2 position, Vec2 anchor, int z = 0) {
    if (child) child->setAnchor(anchor);
    return add(child, position, z);
  }
  void removeFromParent();
  virtual void removeAllChildren();
  Node* getParent() const { return parent_; }
  // A copy, so that the caller may change the tree while it walks.
  std::vector<Node*> getChildren() const;
  Node* getChildByTag(int tag) const;

  bool isInScene() const { return state_ == State::InScene; }
  bool hasLeftScene() const { return state_ == State::Left; }

  virtual void setTag(int tag) { tag_ = tag; }
  int getTag() const { return tag_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& getName() const { return name_; }

  // Place and size. The position, in the parent's space, is that of the anchor point.
  virtual void setPosition(Vec2 position);
  void setPositionX(float x) { setPosition({x, position_.y}); }
  void setPositionY(float y) { setPosition({position_.x, y}); }
  Vec2 getPosition() const { return position_; }
  void setAnchor(Vec2 anchor);
  Vec2 getAnchor() const { return anchor_; }
  virtual void setContentSize(Size size);
  Size getContentSize() const { return size_; }
  float width() const { return size_.width; }
  float height() const { return size_.height; }
  // The middle of the node, in its own space.
  Vec2 centre() const { return size_.centre(); }
  void setScale(Vec2 scale);
  void setScale(float scale) { setScale({scale, scale}); }
  Vec2 getScale() const { return scale_; }
  // Degrees, clockwise.
  void setRotation(float degrees);
  float getRotation() const { return rotation_; }

  Transform toParent() const;
  Transform toScene() const;
  Vec2 pointToScene(Vec2 own) const { return toScene().apply(own); }
  Vec2 pointFromScene(Vec2 point) const { return toScene().inverted().apply(point); }
  // The node's own rectangle in its parent's space, and in the scene's.
  Rect frame() const { return toParent().apply(Rect{{}, size_}); }
  Rect sceneFrame() const { return toScene().apply(Rect{{}, size_}); }
  bool containsScenePoint(Vec2 point) const { return Rect{{}, size_}.contains(pointFromScene(point)); }

  // Looks. The colour is a label's ink, a colour layer's fill and a sprite's tint; children keep their own.
  void setVisible(bool visible);
  bool isVisible() const { return visible_; }
  // In the scene, and visible together with all its ancestors.
  bool isShown() const;
  void setColor(Color color);
  Color getColor() const { return color_; }

  // Schedules and actions run while the node is in the scene and end when it leaves. Scheduling under a
  // key that is in use replaces what was there.
  void schedule(std::string_view key, FrameTask task);
  void scheduleOnce(std::string_view key, float delay, std::function<void()> callback);
  void scheduleEvery(std::string_view key, float interval, std::function<void()> callback);
  void unschedule(std::string_view key);
  void run(std::vector<Action> actions, Repeat repeat = Repeat::Once);
  void stopActions();

  // Listeners live with the node and are heard while it is in the scene, from front to back. Only a
  // node that is shown is offered touches. A priority below 0 is asked before the scene's order, one
  // above 0 after it.
  void listenForTouches(TouchMode mode, int priority = 0);
  void stopListeningForTouches();
  void listenForKeys();
  template <class... Data, class Callback>
  void listen(Event<Data...> event, Callback callback) {
    subscribe(subscription(event, std::move(callback)));
  }
  const std::vector<std::shared_ptr<Subscription>>& subscriptions() const { return subscriptions_; }

  // Wraps a callback that can arrive late: it does nothing once this node has left the scene.
  template <class Callback>
  auto whileAlive(Callback callback) {
    return [node = weak_from_this(), callback = std::move(callback)](auto&&... args) {
      const auto alive = node.lock();
      if (alive && !alive->hasLeftScene()) callback(std::forward<decltype(args)>(args)...);
    };
  }

 protected:
  // An override calls its base, which lets the children enter or leave.
  virtual void onEnter();
  virtual void onExit();
  // Runs before the child enters the scene.
  virtual void onChildAdded(Node& /*child*/) {}

  // A node that answers true has taken the touch and hears its moves and its end.
  virtual bool onTouchBegan(const Touch&) { return false; }
  virtual void onTouchMoved(const Touch&) {}
  virtual void onTouchEnded(const Touch&) {}
  virtual void onTouchCancelled(const Touch&) {}
  // Offered to the touch listeners until one answers true. A positive distance asks for what lies below.
  virtual bool onWheel(Vec2 /*point*/, float /*distance*/) { return false; }
  virtual void onKeyPressed(Key) {}
  virtual void onKeyReleased(Key) {}

  // Draws the node itself, inside ownBounds().
  virtual void draw(Canvas&, const Transform& /*toFrame*/) const {}
  virtual Rect ownBounds() const { return {}; }
  // A node that clips names the rectangle outside which nothing of it shows, and may clip more finely.
  virtual std::optional<Rect> clipBounds() const { return std::nullopt; }
  virtual void pushClip(Canvas& canvas, const Transform& toFrame) const;
  // To be called whenever what draw() draws has changed.
  void lookChanged();

 private:
  friend class Director;
  friend class Input;

  enum class State { New, InScene, Left };
  struct TouchListening {
    TouchMode mode;
    int priority;
  };

  void enter();
  void exit();
  void detach(std::shared_ptr<Node> child);
  void subscribe(std::shared_ptr<Subscription> subscription);
  void collectListeners(std::vector<Node*>& backToFront);
  void placeChanged();
  Rect measureExtent() const;
  const Rect& boundsInParent() const;
  void paint(Canvas& canvas, const Transform& parentToFrame, const Rect& seenInParent) const;

  // First, because culling a long list reads nothing else of its rows.
  mutable Rect boundsInParent_;
  mutable bool boundsStale_ = true;
  bool visible_ = true;

  // What the node and its children cover, in its own space. Moving a long list does not change it.
  mutable Rect extent_;
  mutable bool extentStale_ = true;
  bool listensForKeys_ = false;
  State state_ = State::New;
  Node* parent_ = nullptr;
  std::vector<std::shared_ptr<Node>> children_;
  int z_ = 0;
  int tag_ = kNoTag;
  Vec2 position_;
  Vec2 anchor_;
  Vec2 scale_{1, 1};
  float rotation_ = 0;
  Size size_;
  Color color_ = kWhite;
  std::optional<TouchListening> touchListening_;
  std::vector<std::shared_ptr<Subscription>> subscriptions_;
  std::string name_;
};

// A pointer to a node that becomes null when the node leaves the scene or is freed.
template <class T>
class Weak {
 public:
  Weak(T* node = nullptr) : node_(node ? node->weak_from_this() : std::weak_ptr<Node>()) {}

  T* get() const {
    const auto node = node_.lock();
    return node && !node->hasLeftScene() ? static_cast<T*>(node.get()) : nullptr;
  }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  std::weak_ptr<Node> node_;
};

}  // namespace engine

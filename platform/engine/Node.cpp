/*
 * Keeps the node tree with its schedules, listeners and cached bounds, and paints it. Adding a
 * child to a node in the scene enters the child's subtree; removal exits it and hands the child to
 * the director, so that it outlasts the running callback. Setters only mark bounds stale, up
 * through the ancestors, and painting measures them again when needed to skip whatever lies out of
 * view. Listener changes are reported to the director, which gathers the nodes through
 * collectListeners.
 */
#include "platform/engine/Node.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>
#include <utility>

#include "platform/engine/Director.h"
#include "platform/engine/Graphics.h"

namespace engine {
namespace {

constexpr std::string_view kActionKey = "(action)";

// Stores the value and tells whether it differed, so that setters can skip needless redraws.
template <class T>
bool assign(T& field, const T& value) {
  return std::exchange(field, value) != value;
}

// Outside the scene the task is not called and the wrapper answers true in its place. The captured
// reference holds because the node's destructor cancels its tasks.
FrameTask onlyInScene(const Node& node, FrameTask task) {
  return [&node, task = std::move(task)](float seconds) { return !node.isInScene() || task(seconds); };
}

}  // namespace

void adopt(std::unique_ptr<Node> node) { director().releaseLater(std::move(node)); }

// Someone else may still hold a child, so its pointer to this parent is cleared.
Node::~Node() {
  director().scheduler().cancelAll(this);
  for (const auto& child : children_) child->parent_ = nullptr;
}

void Node::addChild(Node* child, int z) {
  if (!child) return;
  assert(!child->parent_);
  child->parent_ = this;
  child->z_ = z;
  // Keeps the children sorted by z, which painting and listener order rely on. The upper bound
  // puts a newcomer after its equals: a 0 added to 0, 0, 1 becomes the third.
  const auto place = std::ranges::upper_bound(children_, z, {}, [](const auto& node) { return node->z_; });
  children_.insert(place, child->shared_from_this());
  child->lookChanged();
  onChildAdded(*child);
  if (isInScene()) child->enter();
}

void Node::removeFromParent() {
  if (!parent_) return;
  // Taken first, because the erase drops the parent's ownership.
  auto self = shared_from_this();
  std::erase(parent_->children_, self);
  parent_->detach(std::move(self));
}

void Node::removeAllChildren() {
  // The list is emptied before any child exits, so an onExit that changes it cannot disturb this
  // loop.
  for (auto& child : std::exchange(children_, {})) detach(std::move(child));
}

void Node::detach(std::shared_ptr<Node> child) {
  // A hidden child covered nothing, so its going changes no picture. The parent is cleared before
  // exit, so onExit already finds none.
  if (child->visible_) lookChanged();
  child->parent_ = nullptr;
  director().releaseLater(child);
  child->exit();
}

std::vector<Node*> Node::getChildren() const {
  std::vector<Node*> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.push_back(child.get());
  return children;
}

Node* Node::getChildByTag(int tag) const {
  const auto found = std::ranges::find(children_, tag, [](const auto& child) { return child->tag_; });
  return found == children_.end() ? nullptr : found->get();
}

void Node::enter() {
  if (isInScene()) return;
  state_ = State::InScene;
  director().listenersChanged();
  onEnter();
}

void Node::exit() {
  if (!isInScene()) return;
  // Set before onExit, so Weak pointers and whileAlive callbacks already treat the node as gone.
  state_ = State::Left;
  director().listenersChanged();
  onExit();
  // Last, so that tasks scheduled during onExit are cancelled as well.
  director().scheduler().cancelAll(this);
}

void Node::onEnter() {
  // An entering child may remove a sibling, or this node.
  for (Node* child : getChildren()) {
    if (isInScene() && child->parent_ == this) child->enter();
  }
}

void Node::onExit() {
  for (Node* child : getChildren()) child->exit();
}

void Node::setPosition(Vec2 position) {
  if (assign(position_, position)) placeChanged();
}

void Node::setAnchor(Vec2 anchor) {
  if (assign(anchor_, anchor)) placeChanged();
}

void Node::setContentSize(Size size) {
  if (assign(size_, size)) lookChanged();
}

void Node::setScale(Vec2 scale) {
  if (assign(scale_, scale)) placeChanged();
}

void Node::setRotation(float degrees) {
  if (assign(rotation_, degrees)) placeChanged();
}

void Node::setColor(Color color) {
  if (assign(color_, color)) lookChanged();
}

void Node::setVisible(bool visible) {
  // Starts at the parent, whose extent gains or loses this node; starting at a node just hidden,
  // the walk would stop there at once.
  if (assign(visible_, visible) && parent_) parent_->lookChanged();
}

bool Node::isShown() const {
  for (const Node* node = this; node; node = node->parent_) {
    if (!node->visible_) return false;
  }
  return isInScene();
}

void Node::lookChanged() {
  extentStale_ = true;
  placeChanged();
}

// A move leaves the node's own extent valid but makes its bounds stale, and both in its ancestors.
// The walk stops at a hidden node, which adds nothing to those above; only on reaching a root in
// the scene does it ask for a new frame.
void Node::placeChanged() {
  for (Node* node = this; node; node = node->parent_) {
    node->boundsStale_ = true;
    node->extentStale_ |= node != this;
    if (!node->visible_) return;
    if (!node->parent_ && node->isInScene()) director().requestDraw();
  }
}

// Scales, then turns clockwise, then shifts so that the anchor lands on the position. With
// position (100, 50), a centred anchor, size 40 by 20, scale 2 and no rotation, the anchor point
// (20, 10) becomes (40, 20) and the origin (60, 30).
Transform Node::toParent() const {
  Transform transform{scale_.x, 0, 0, scale_.y};
  if (rotation_ != 0) {
    const float radians = std::fmod(rotation_, 360.f) * std::numbers::pi_v<float> / 180;
    transform = transform.then({std::cos(radians), -std::sin(radians), std::sin(radians), std::cos(radians)});
  }
  const Vec2 origin = position_ - transform.apply(Vec2{anchor_.x * size_.width, anchor_.y * size_.height});
  transform.tx = origin.x;
  transform.ty = origin.y;
  return transform;
}

Transform Node::toScene() const { return parent_ ? toParent().then(parent_->toScene()) : toParent(); }

void Node::schedule(std::string_view key, FrameTask task) {
  unschedule(key);
  director().scheduler().add(this, key, onlyInScene(*this, std::move(task)));
}

void Node::scheduleOnce(std::string_view key, float delay, std::function<void()> callback) {
  schedule(key, after(delay, std::move(callback)));
}

void Node::scheduleEvery(std::string_view key, float interval, std::function<void()> callback) {
  schedule(key, every(interval, std::move(callback)));
}

void Node::unschedule(std::string_view key) { director().scheduler().cancel(this, key); }

void Node::run(std::vector<Action> actions, Repeat repeat) {
  // Unlike schedule, this cancels nothing under the key first; stopActions cancels by that key.
  director().scheduler().add(this, kActionKey, onlyInScene(*this, play(*this, std::move(actions), repeat)));
}

void Node::stopActions() { unschedule(kActionKey); }

void Node::listenForTouches(TouchMode mode, int priority) {
  touchListening_ = TouchListening{mode, priority};
  director().listenersChanged();
}

// The director need not be told, since Input drops nodes without touch listening from its list.
void Node::stopListeningForTouches() { touchListening_.reset(); }

void Node::listenForKeys() {
  listensForKeys_ = true;
  director().listenersChanged();
}

void Node::subscribe(std::shared_ptr<Subscription> subscription) {
  subscriptions_.push_back(std::move(subscription));
  director().listenersChanged();
}

// Appends in drawing order: children with negative z, the node itself, then the rest. A subtree
// outside the scene adds nothing.
void Node::collectListeners(std::vector<Node*>& backToFront) {
  if (!isInScene()) return;
  auto child = children_.begin();
  for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->collectListeners(backToFront);
  if (touchListening_ || listensForKeys_ || !subscriptions_.empty()) backToFront.push_back(this);
  for (; child != children_.end(); ++child) (*child)->collectListeners(backToFront);
}

Rect Node::measureExtent() const {
  // Nothing shows outside a clip, so the children need not be measured.
  if (const std::optional<Rect> clip = clipBounds()) return *clip;
  Rect extent = ownBounds();
  for (const auto& child : children_) {
    if (child->visible_) extent = extent.united(child->boundsInParent());
  }
  return extent;
}

// Two caches in step: after a mere move the extent is reused and only its transform is applied
// again. An empty extent gives an empty rectangle wherever the node lies.
const Rect& Node::boundsInParent() const {
  if (!boundsStale_) return boundsInParent_;
  if (std::exchange(extentStale_, false)) extent_ = measureExtent();
  boundsInParent_ = extent_.isEmpty() ? Rect{} : toParent().apply(extent_);
  boundsStale_ = false;
  return boundsInParent_;
}

void Node::pushClip(Canvas& canvas, const Transform& toFrame) const {
  canvas.pushClip(clipBounds().value_or(Rect{}), toFrame);
}

void Node::paint(Canvas& canvas, const Transform& parentToFrame, const Rect& seenInParent) const {
  if (!visible_ || !boundsInParent().intersects(seenInParent)) return;
  const Transform local = toParent();
  const Transform toFrame = local.then(parentToFrame);
  const std::optional<Rect> clip = clipBounds();
  // The visible area is carried into the node's own space, where its children's bounds are kept,
  // and narrowed by a clip.
  Rect seen = local.inverted().apply(seenInParent);
  if (clip) {
    seen = seen.intersection(*clip);
    pushClip(canvas, toFrame);
  }
  auto child = children_.begin();
  for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->paint(canvas, toFrame, seen);
  // Tested apart from the children, which may reach beyond the node's own rectangle.
  if (ownBounds().intersects(seen)) draw(canvas, toFrame);
  for (; child != children_.end(); ++child) (*child)->paint(canvas, toFrame, seen);
  if (clip) canvas.popClip();
}

}  // namespace engine

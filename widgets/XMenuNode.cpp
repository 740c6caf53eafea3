/*
 * Runs a touch from start to report. onTouchBegan takes the scene-wide lock touchOwner, moves may
 * spoil the tap, and the end frees the lock through releaseTouch before touchEnded or
 * touchCanceled reports. Subclasses draw the state in refreshLook, which is called whenever the
 * lock or the enabled state changes.
 */
#include "widgets/XMenuNode.h"

#include "app/Events.h"

namespace {

constexpr Color kOverlayGrey{160, 160, 160, 50};
constexpr float kPressedScale = 1.1f;
// A finger that has been further than this from where it went down makes no tap.
constexpr float kTapRadius = 100;

}  // namespace

bool XMenuNode::init() {
  if (!XLayer::init()) return false;
  setAnchor(anchor::kCentre);
  return true;
}

bool XMenuNode::init(Node* content) {
  if (!content || !init()) return false;
  // Counts the content's scale: a node 100 wide at scale 0.5 makes a button 50 wide.
  setContentSize({content->width() * content->getScale().x, content->height() * content->getScale().y});
  addLook(content);
  return true;
}

void XMenuNode::joinScene() {
  pressOverlay = add(ColorLayer::create(kOverlayGrey, getContentSize()));
  pressOverlay->setVisible(!enabled && selectType == XSelectType::Overlay);
  listenForTouches(engine::TouchMode::Share);
}

void XMenuNode::onExit() {
  XLayer::onExit();
  // A button that leaves during its touch must give up the lock, or onTouchBegan would refuse
  // every button from then on.
  if (touchOwner == this) releaseTouch(false);
}

void XMenuNode::setEnabled(bool value) {
  // Remembers the wish apart from the result: setEnabled(true) on a covered button leaves it
  // disabled, and uncovering applies the saved true.
  savedEnabled = value;
  enabled = value && !covered;
  refreshLook();
}

void XMenuNode::XOnExit() {
  XLayer::XOnExit();
  setCovered(true);
}

void XMenuNode::XOnEnter() {
  XLayer::XOnEnter();
  setCovered(false);
}

void XMenuNode::setCovered(bool value) {
  if (covered == value) return;
  covered = value;
  setEnabled(savedEnabled);
}

void XMenuNode::setColorVisable(bool visible) {
  // The overlay is made in joinScene, while a subclass's init may already call refreshLook.
  if (pressOverlay) pressOverlay->setVisible(visible);
}

void XMenuNode::showFeedback(Node& content, bool forPress, bool forDisabled, XSelectType type) {
  const bool pressed = forPress && isPressed();
  const bool overlays = type == XSelectType::Overlay;
  // Default enlarges just as Enlarge does; Overlay alone keeps the scale at 1.
  content.setScale(pressed && !overlays ? kPressedScale : 1);
  setColorVisable((pressed && overlays) || (forDisabled && !enabled));
}

XMenuNode* XMenuNode::getItemForTouch(const Touch& touch) {
  return isVisible() && containsScenePoint(touch.location) ? this : nullptr;
}

bool XMenuNode::onTouchBegan(const Touch& touch) {
  if (!enabled || touchOwner || !isInThisView(touch.location)) return false;
  tapValid = true;
  touchOwner = this;
  engine::post(events::kTouchNode, this);
  refreshLook();
  touchBagan();
  return true;
}

void XMenuNode::onTouchMoved(const Touch& touch) {
  // Compares squares to spare a root: a travel of (60, 80) gives 10000 and still counts, (61, 80)
  // gives 10121 and does not. Coming back does not restore the tap.
  if (touch.travel().lengthSquared() > kTapRadius * kTapRadius) tapValid = false;
  touchMoved();
}

void XMenuNode::onTouchEnded(const Touch& touch) {
  releaseTouch(isInThisView(touch.location));
  touchEnded();
}

void XMenuNode::onTouchCancelled(const Touch& touch) {
  releaseTouch(isInThisView(touch.location));
  touchCanceled();
}

// Comes before the report, so that a listener finds the lock free and may open or close pages.
void XMenuNode::releaseTouch(bool inside) {
  tapValid = tapValid && inside && isShown();
  touchOwner = nullptr;
  scrolling = false;
  refreshLook();
  engine::post(events::kUnTouchNode, tapValid ? this : nullptr);
}

void XMenuNode::touchEnded() {
  if (wasTap()) report(XTouchType::Tap);
}

void XMenuNode::touchCanceled() {
  if (wasTap()) report(XTouchType::Cancelled);
}

void XMenuNode::report(XTouchType type) {
  // A copy, because the listener may replace itself.
  if (const XMenuListener callback = menuListener) callback(this, type);
}

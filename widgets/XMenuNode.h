// The base of every button. It reports the touches on it to one listener and decides what counts as a
// tap. Only one button of the scene holds a touch at a time. A button is placed by its centre.
#pragma once

#include "app/XLayer.h"

enum class XTouchType { Began = 0, Moved = 1, Tap = 2, Cancelled = 3 };

// How a button without a pressed look of its own shows a press.
enum class XSelectType { Enlarge = 0, Overlay = 1, Default = 2 };

class XMenuNode;
using XMenuListener = std::function<void(XMenuNode*, XTouchType)>;

class XMenuNode : public XLayer {
 public:
  // Makes any node tappable; null without one.
  static XMenuNode* create(Node* content) { return content ? engine::make<XMenuNode>(content) : nullptr; }
  bool init();
  bool init(Node* content);

  // The button that holds a touch, anywhere in the scene; null when none does.
  static XMenuNode* getTouchOwner() { return touchOwner; }

  void setListener(const XMenuListener& callback) { menuListener = callback; }
  void setMenuListener(const XMenuListener& callback) { setListener(callback); }
  void setSelectType(XSelectType type) { selectType = type; }
  XSelectType getSelectType() const { return selectType; }

  // A covered button is disabled; it takes on what was last set here when it is uncovered.
  void setEnabled(bool value) override;
  void XOnExit() override;
  void XOnEnter() override;

  void setColorVisable(bool visible);
  XMenuNode* getItemForTouch(const Touch& touch);
  void setNodeScaleX(float x) { setScale({x, getScale().y}); }
  void setNodeScaleY(float y) { setScale({getScale().x, y}); }
  void scrollMove() { scrolling = true; }
  void scrollEnd() { scrolling = false; }
  bool isScrolling() const { return scrolling; }

 protected:
  virtual void touchBagan() { report(XTouchType::Began); }
  void touchMoved() { report(XTouchType::Moved); }
  virtual void touchEnded();
  virtual void touchCanceled();

  // Shows the look that goes with isEnabled() and isPressed().
  virtual void refreshLook() {}
  bool isPressed() const { return touchOwner == this && enabled; }
  // Whether the touch that has just ended was a tap.
  bool wasTap() const { return enabled && !scrolling && tapValid; }
  // The feedback of the select type, and the overlay of a disabled button, for content that has no look
  // of its own for that state.
  void showFeedback(Node& content, bool forPress, bool forDisabled) {
    showFeedback(content, forPress, forDisabled, selectType);
  }
  // The same for a toggle, which enlarges its content whatever the select type.
  void showToggleFeedback(Node& content, bool forPress, bool forDisabled) {
    showFeedback(content, forPress, forDisabled, XSelectType::Enlarge);
  }
  // Centres a look on the button. A null one is skipped.
  Node* addLook(Node* look) { return add(look, centre(), anchor::kCentre); }

  void joinScene() override;
  void onExit() override;
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& touch) override;

 private:
  void setCovered(bool value);
  void showFeedback(Node& content, bool forPress, bool forDisabled, XSelectType type);
  void releaseTouch(bool inside);
  void report(XTouchType type);

  static inline XMenuNode* touchOwner = nullptr;

  ColorLayer* pressOverlay = nullptr;
  XMenuListener menuListener;
  XSelectType selectType = XSelectType::Default;
  bool scrolling = false;
  bool tapValid = true;
  bool savedEnabled = true;
  bool covered = false;
};

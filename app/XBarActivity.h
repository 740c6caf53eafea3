// A page under a title bar, with a return button on the left, room for a button on the right and,
// if wanted, a scrolling body.
#pragma once

#include "app/Activity.h"

// Buttons belong to the widget kit, above the page framework.
class XMenuNode;
enum class XTouchType;
class XBarScroll;
class XScrollView;

class XBarActivity : public Activity {
 public:
  bool init();

  void setLayerTitle(const std::string& text);
  // How far below the page's top its content starts.
  int getTopPos() const;
  // The room under the title bar.
  Size bodySize() const { return {width(), height() - static_cast<float>(getTopPos())}; }
  void addOtherMenu(XMenuNode* button);
  void addToScroll(XBarScroll* panel);

  virtual void menuReturnClickCallback(XMenuNode* button, XTouchType type);
  virtual void returnClick();

 protected:
  // A green bar with a white title and arrow.
  void useGreenBar();

  XLayer* bar = nullptr;
  XScrollView* body = nullptr;

 private:
  static constexpr int barHeight = static_cast<int>(theme::kBarHeight);

  void showTitle();

  Sprite* returnIcon = nullptr;
  Label* titleLabel = nullptr;
  Vec2 otherMenuPos;
  std::string title;
  float sideButtonWidth = theme::kBarHeight;
  bool greenBar = false;
};

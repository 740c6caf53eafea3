// The older title-bar base, with a blue header and no place on the page stack.
#pragma once

#include "widgets/XMenuNode.h"

class XBaseLayer : public XLayer {
 public:
  void setLayerTitle(const std::string& text);
  void addOtherMenu(XMenuNode* button) { add(button, otherMenuPos, anchor::kRight, theme::kBarButtonZ); }
  int getTopPos() const { return topPos; }

  virtual void menuBaseReturnClickCallback(XMenuNode* button, XTouchType type);
  virtual void returnClick() = 0;

 protected:
  void joinScene() override;

 private:
  static constexpr int topPos = static_cast<int>(theme::kBarHeight);

  Label* titleLabel = nullptr;
  Vec2 otherMenuPos;
  std::string title;
};

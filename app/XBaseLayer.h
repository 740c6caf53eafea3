// The older title-bar base, with a blue header and no place on the page stack.
#pragma once

#include "app/XLayer.h"

// Buttons belong to the widget kit, above the page framework.
class XMenuNode;
enum class XTouchType;

class XBaseLayer : public XLayer {
 public:
  void setLayerTitle(const std::string& text);
  void addOtherMenu(XMenuNode* button);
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

// A strip of picked pictures in a list that scrolls sideways. No touch on it reaches what lies behind.
#pragma once

#include "widgets/XSelectImageView.h"

class XImageScrollView : public XLayer {
 public:
  bool init();

  // A list given once the strip exists makes it display only.
  void setImageList(const std::vector<std::string>& urls);
  std::vector<std::string> getImageList() const;
  void setMenuTouchEnable(bool value);
  void setIsShowView(bool value);

 protected:
  void build() override;
  bool onTouchBegan(const Touch& touch) override { return containsScenePoint(touch.location); }

 private:
  void addStrip();

  bool menuTouchEnable = true;
  bool isShowView = false;
  XSelectImageView* selectImageView = nullptr;
};

// The moving strip of a carousel: pages side by side, of which it shows one. It advances by itself,
// follows a sideways drag, and tells its owner which page is shown.
#pragma once

#include <vector>

#include "widgets/XMenuNode.h"

class XScrollViewAd : public XLayer {
 public:
  void setScrollViewSize(Size size) { pageSize = size; }
  // Told the index of the page shown, from 0; -1 while there is none.
  void setSelectListner(const std::function<void(int)>& callback) { pageSelectListener = callback; }
  void addMenuNode(XMenuNode* page);
  // Pages count from 1 here. The strip moves only at its next refresh.
  void selectIndex(int page) { currentPage = page; }
  void timer(float);
  void refreshView();

  void menuSelectClickCallback(XMenuNode* button, XTouchType type);
  XMenuNode* getItemForTouch(const Touch& touch) const;
  void initChildPos() {}
  void moveCallBack() { touchable = false; }
  void moveEndCallBack() { touchable = true; }

 protected:
  void onEnter() override;
  void build() override;
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch&) override { settle(); }
  void onKeyReleased(engine::Key) override {}

 private:
  void startTimer();
  void settle();

  int currentPage = 0;
  Size pageSize;
  bool touchable = true;
  std::vector<XMenuNode*> pageNodes;
  Label* loadingLabel = nullptr;
  std::function<void(int)> pageSelectListener;
};

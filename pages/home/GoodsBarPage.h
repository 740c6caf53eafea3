// The skeleton of a basket-style list page: a title, a link beside it and an empty scrolling list.
#pragma once

#include "app/XBarActivity.h"

class XMenuLayer;

class GoodsBarPage : public XBarActivity {
 public:
  // The list's content, emptied of height.
  XLayer* createLayer();
  virtual XMenuLayer* createMenuNode(const std::string& text);
  // Stacks the rows, the first at the top.
  void reload();

  virtual void menuSelectClickCallBack(XMenuNode*, XTouchType) {}
  virtual void menuSelectManagerClickCallBack(XMenuNode*, XTouchType) {}

 protected:
  void build() override;

  std::vector<XLayer*> rows;

 private:
  XLayer* listContent = nullptr;
};

// The basket page's list: a row for each line, the newest on top, or the look of an empty basket.
#pragma once

#include <string>
#include <vector>

#include "widgets/XMenuNode.h"

namespace ui {
class BottomUpStack;
}

class ShopingCarView : public XLayer {
 public:
  static ShopingCarView* create() { return engine::make<ShopingCarView>(); }

  // A row, and the empty basket's button.
  void menuSelectClickCallback(XMenuNode* button, XTouchType type);
  void menuSelectGoClickCallback(XMenuNode* button, XTouchType type);

  bool isReloadGoods() const { return false; }
  void reload() { setContentSize({width(), 0}); }

 protected:
  void build() override;

 private:
  static std::vector<std::string> lineIds();
  void showLines();
  void addEmptyLook(ui::BottomUpStack& stack);

  std::vector<std::string> shownIds;
};

// The products that the shop recommends with another, under a heading.
#pragma once

#include <array>
#include <vector>

#include "net/XHttpMsgDelegate.h"
#include "pages/home/ProductInfo.h"
#include "widgets/XMenuNode.h"

class GoodsHotLayer : public XLayer, public XHttpMsgDelegate {
 public:
  // Told whenever the rows have been made anew, which changes the layer's height.
  void setReLoadListener(const std::function<void()>& callback) { reLoadListener = callback; }
  void reload();

  void replaceData(const rapidjson::Value& data, XReadJson* reader) override;
  void menuSelectClickCallback(XMenuNode* row, XTouchType type);
  void menuSelectTypeClickCallback(XMenuNode* button, XTouchType type);

 protected:
  void build() override;

 private:
  XLayer* itemsLayer = nullptr;
  XLayer* titleLayer = nullptr;
  std::array<XMenuNode*, 2> typeButtons{};
  std::vector<ProductInfo> products;  // From the bottom.
  int typeTag = 0;
  std::function<void()> reLoadListener;
};

// The product page's content: the product over those recommended with it. It asks the shop for both, and
// keeps the product as a line for the basket.
#pragma once

#include "app/XLayer.h"
#include "net/XHttpMsgDelegate.h"
#include "store/Records.h"

class GoodsHeadLayer;
class GoodsHotLayer;

class GoodsView : public XLayer, public XHttpMsgDelegate {
 public:
  static GoodsView* create(const std::string& id) { return engine::make<GoodsView>(id); }
  bool init(const std::string& id);

  // Adds the chosen quantity to the basket; nothing until the product has arrived.
  void addToBar();
  const std::string& productName() const { return product.name; }
  // Stacks the two blocks anew.
  void reload();
  bool isReloadGoods() const { return false; }
  bool isServer() const { return false; }

  void replaceData(const rapidjson::Value& data, XReadJson* reader) override;

  // The height of the window that shows this view. A shorter view is padded at its bottom.
  int availableHeight = 0;

 protected:
  void build() override;

 private:
  OrderInfo product;
  GoodsHeadLayer* header = nullptr;
  GoodsHotLayer* hotLayer = nullptr;
  std::string productId;
  XLayer* fillerLayer = nullptr;
};

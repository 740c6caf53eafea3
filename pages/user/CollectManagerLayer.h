// The page on which the customer ticks favourites and deletes them.
#pragma once

#include "app/XBarActivity.h"
#include "pages/home/ProductInfo.h"

class XMenuMulLayer;

class CollectManagerLayer : public XBarActivity {
 public:
  static CollectManagerLayer* create() { return engine::make<CollectManagerLayer>(); }

  // A row that each tap ticks or unticks, named with the favourite's id.
  XMenuMulLayer* createMenuNode(const ProductInfo& favourite) const;

  void replaceData(const rapidjson::Value& data, XReadJson* reader, const std::string& tag) override;
  void menuManagerClickCallback(XMenuNode* button, XTouchType type);

 protected:
  void build() override;

 private:
  void showList(const rapidjson::Value& data);
  void showOutcome(const rapidjson::Value& data);

  // From the bottom.
  std::vector<XMenuMulLayer*> collectRows;
};

// Two columns: the cities, and the areas of the tapped city. A tapped area is stored at once.
#pragma once

#include "net/XHttpMsgDelegate.h"
#include "widgets/XMenuNode.h"

class SelectOptionLayer : public XLayer, public XHttpMsgDelegate {
 public:
  // The owner gives it its size before adding it.
  static SelectOptionLayer* create() { return engine::make<SelectOptionLayer>(); }

  // Told after an area has been stored.
  void setSelectListner(const std::function<void()>& callback) { selectListener = callback; }
  XMenuNode* createMenu(const std::string& text, bool isCity);

  void replaceData(const rapidjson::Value& data, XReadJson* reader, const std::string& tag) override;
  void menuSelectClickCallback(XMenuNode* city, XTouchType type);
  void menuSelectSecondClickCallback(XMenuNode* area, XTouchType type);

 protected:
  void build() override;

 private:
  XLayer* addColumn(float x, float columnWidth);
  void showAreas(const rapidjson::Value& city);

  XLayer* cityList = nullptr;  // Named after the tapped city.
  XLayer* circleList = nullptr;
  std::function<void()> selectListener;
};

// The home page's body: a bar of category tabs over the chosen category's products, which are fetched
// page by page. A sideways swipe moves to the neighbouring category.
#pragma once

#include "net/XHttpMsgDelegate.h"
#include "widgets/XMenuNode.h"

class HomeCatsLayer : public XLayer, public XHttpMsgDelegate {
 public:
  using SelectListener = std::function<void(const std::string&)>;

  static HomeCatsLayer* create(const SelectListener& callback) {
    return engine::make<HomeCatsLayer>(callback);
  }
  bool init(const SelectListener& callback);

  // Empties the list and starts the category from its first page.
  void selectCats(const std::string& id);
  // Asks for the next page, or again for one that did not arrive.
  void loadNew();

  void replaceData(const rapidjson::Value& data, XReadJson* reader, const std::string& tag) override;
  void menuSelectClickCallback(XMenuNode* tab, XTouchType type);
  void menuSelectCatsClickCallback(XMenuNode* row, XTouchType type);

 protected:
  void build() override;
  bool onTouchBegan(const Touch& touch) override { return enabled && isInThisView(touch.location); }
  void onTouchEnded(const Touch& touch) override;

 private:
  void showCategories(const rapidjson::Value& data);
  void addTab(const std::string& id, const std::string& name);
  void selectTab(XMenuNode* tab);
  void selectNeighbour(int step);
  void appendProducts(const rapidjson::Value& data);

  SelectListener selectListener;
  XLayer* catBar = nullptr;
  XLayer* goodsLayer = nullptr;
  std::vector<XMenuNode*> catButtons;
  std::vector<XMenuNode*> goodsNodes;  // From the top.
  XMenuNode* currentTab = nullptr;
  std::string catId;
  int page = 0;  // The last one that arrived.
};

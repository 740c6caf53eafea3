// The search page. Under its search bar it proposes the shop's hot words, until results take their place.
#pragma once

#include "app/Activity.h"
#include "widgets/XMenuNode.h"

class XEditBox;

class SearchLayer : public Activity {
 public:
  static SearchLayer* create() { return engine::make<SearchLayer>(); }

  // Only fills the search box.
  void searchWord(const std::string& word);

  void replaceData(const rapidjson::Value& data, XReadJson* reader, const std::string& tag) override;
  void menuSelectClickCallBack(XMenuNode* button, XTouchType type);
  void menuSelectClickReturnCallBack(XMenuNode* button, XTouchType type);
  void menuSelectProductClickCallBack(XMenuNode* row, XTouchType type);
  void menuSelectClearClickCallBack(XMenuNode* button, XTouchType type);

 protected:
  void build() override;

 private:
  void addSearchBar();
  XLayer* searchField();
  void showHotWords(const rapidjson::Value& data);
  void showProducts(const rapidjson::Value& data);
  void clearResults();

  XLayer* resultLayer = nullptr;
  XLayer* searchBar = nullptr;
  XEditBox* editBox = nullptr;
};

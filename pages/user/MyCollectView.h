// The customer's favourites as product rows, fetched anew whenever their page comes to the front.
#pragma once

#include "net/XHttpMsgDelegate.h"
#include "net/XReadJson.h"
#include "widgets/XMenuNode.h"

// The layer is its own message delegate, so replies reach it through replaceData; isReloadGoods is
// false whatever the state of the list.
class MyCollectView : public XLayer, public XHttpMsgDelegate {
 public:
  static MyCollectView* create() { return engine::make<MyCollectView>(); }

  bool isReloadGoods() const { return false; }
  // Keeps the width and drops the height to 0, so the view takes up no vertical room until it is
  // sized again. No child is removed here.
  void reload() { setContentSize({width(), 0}); }

  void XOnEnter() override;
  void replaceData(const rapidjson::Value& data, XReadJson* reader, const std::string& tag) override;

  void menuSelectClickCallback(XMenuNode* button, XTouchType type);
  void menuSelectGoClickCallback(XMenuNode* button, XTouchType type);

 protected:
  void build() override;

 private:
  void requestList();
  void showList(XReadJson::Array favourites);
  void showEmptyState();
};

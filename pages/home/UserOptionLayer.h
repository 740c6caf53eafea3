// The pick-up points of the stored city and area, as cards with a button that chooses one.
#pragma once

#include "net/XHttpMsgDelegate.h"
#include "widgets/XMenuNode.h"

class UserOptionLayer : public XLayer, public XHttpMsgDelegate {
 public:
  // Whether the list's page is the tab bar's, or one that another page opened.
  enum class Type { InOptionPage = 0, InOptionManager = 1 };

  static UserOptionLayer* create(Type type) { return engine::make<UserOptionLayer>(type); }
  bool init(Type pageType);

  void replaceData(const rapidjson::Value& data, XReadJson* reader, const std::string& tag) override;
  void menuSelectClickCallback(XMenuNode* button, XTouchType touch);

 protected:
  void build() override;

 private:
  XLayer* pointCard(const rapidjson::Value& point);
  XMenuNode* chooseButton(const rapidjson::Value& point);
  void reopen();

  Type type = Type::InOptionPage;
};

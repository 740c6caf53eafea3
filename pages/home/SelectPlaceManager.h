// Lists the shop's stores, and stores the tapped one as the one whose products are shown.
#pragma once

#include "app/XBarActivity.h"

class SelectPlaceManager : public XBarActivity {
 public:
  void getInfos(const std::string& text, const std::string& tag) override;
  void menuSelectClickCallback(XMenuNode* row, XTouchType type);

 protected:
  void build() override;

 private:
  XMenuNode* storeRow(const rapidjson::Value& store);
};

// The help centre: four rows that each fetch and show one of the shop's articles, and the way to the about
// page.
#pragma once

#include "app/XBarActivity.h"

class HelpCenter : public XBarActivity {
 public:
  // The rows, from the top.
  void menuOneSelectClickCallBack(XMenuNode*, XTouchType type) { askOnTap(type, Category::PickUp); }
  void menuTwoSelectClickCallBack(XMenuNode*, XTouchType type) { askOnTap(type, Category::Returns); }
  void menuThreeSelectClickCallBack(XMenuNode*, XTouchType type) { askOnTap(type, Category::Questions); }
  void menuFourSelectClickCallBack(XMenuNode*, XTouchType type) { askOnTap(type, Category::Contact); }
  void menuFiveSelectClickCallBack(XMenuNode* button, XTouchType type);
  void menuQuitSelectClickCallBack(XMenuNode*, XTouchType) {}

  void replaceData(const rapidjson::Value& data, XReadJson* reader, const std::string& tag) override;

 protected:
  void build() override;

 private:
  // As the shop numbers its article categories.
  enum class Category { Contact = 72, Questions = 77, Returns = 78, PickUp = 79 };

  XLayer* rows();
  void askOnTap(XTouchType type, Category category);
};

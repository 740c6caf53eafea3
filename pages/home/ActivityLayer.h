// The card of one promotion: picture, title, description and date. A tap opens the promotion.
#pragma once

#include "widgets/XMenuNode.h"

class ActivityLayer : public XLayer {
 public:
  bool init();

  void addProductInfo(const std::string& pictureUrl, const std::string& heading,
                      const std::string& description, const std::string& html, const std::string& date);
  void menuSelectClickCallback(XMenuNode* button, XTouchType type);

 private:
  std::string title;
  std::string content;
};

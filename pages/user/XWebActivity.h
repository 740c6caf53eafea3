// The page of an article from the article server. It is a promotion's page, created with the HTML first.
#pragma once

#include "pages/home/ActivityInfoLayer.h"

class XWebActivity : public ActivityInfoLayer {
 public:
  static XWebActivity* create(const std::string& content, const std::string& heading) {
    return engine::make<XWebActivity>(content, heading);
  }
  bool init(const std::string& content, const std::string& heading) {
    return ActivityInfoLayer::init(heading, content);
  }
};

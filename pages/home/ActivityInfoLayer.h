// A page that shows an HTML text under a title: a promotion, or one of the shop's articles.
#pragma once

#include "app/XBarActivity.h"

class ActivityInfoLayer : public XBarActivity {
 public:
  static ActivityInfoLayer* create(const std::string& title, const std::string& html) {
    return engine::make<ActivityInfoLayer>(title, html);
  }
  bool init(const std::string& heading, const std::string& content);
  // Pushes the page for the first article in a reply's data, if it has one.
  static void openFirstArticle(const rapidjson::Value& data);

 protected:
  void build() override;

 private:
  std::string html;
};

#include "pages/home/ActivityInfoLayer.h"

#include "app/Navigation.h"
#include "net/XReadJson.h"
#include "widgets/WebBody.h"

bool ActivityInfoLayer::init(const std::string& heading, const std::string& content) {
  if (!XBarActivity::init()) return false;
  setLayerTitle(heading);
  html = content;
  return true;
}

void ActivityInfoLayer::build() { ui::showHtml(*this, html); }

void ActivityInfoLayer::openFirstArticle(const rapidjson::Value& data) {
  const auto articles = XReadJson::getArray_json(data, "article");
  if (!articles || articles->empty()) return;
  navigation::push(create(XReadJson::getString_json(articles->front(), "title"),
                          XReadJson::getString_json(articles->front(), "content")));
}

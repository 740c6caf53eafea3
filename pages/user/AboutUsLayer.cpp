#include "pages/user/AboutUsLayer.h"

#include "app/Settings.h"
#include "net/Article.h"
#include "widgets/WebBody.h"

void AboutUsLayer::build() {
  setLayerTitle("关于我们");
  ui::showUrl(*this, settings::aboutPageUrl());
}

void AboutUsLayer::replaceData(const rapidjson::Value& data, XReadJson*, const std::string& /*tag*/) {
  if (const auto article = readFirstArticle(data)) ui::showHtml(*this, article->content);
}

/*
 * Keeps the HTML from init until build hands it to ui::showHtml; openFirstArticle makes the same
 * kind of page out of a reply and pushes it.
 */
#include "pages/home/ActivityInfoLayer.h"

#include "app/Navigation.h"
#include "net/Article.h"
#include "widgets/WebBody.h"

bool ActivityInfoLayer::init(const std::string& heading, const std::string& content) {
  if (!XBarActivity::init()) return false;
  setLayerTitle(heading);
  html = content;
  return true;
}

void ActivityInfoLayer::build() { ui::showHtml(*this, html); }

void ActivityInfoLayer::openFirstArticle(const rapidjson::Value& data) {
  if (const auto article = readFirstArticle(data)) navigation::push(create(article->title, article->content));
}

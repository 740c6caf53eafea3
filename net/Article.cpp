/*
 * Takes the first entry of a reply's "article" array; without an array, or with an empty one,
 * there is no article.
 */
#include "net/Article.h"

#include "net/XReadJson.h"

std::optional<Article> readFirstArticle(const rapidjson::Value& data) {
  const auto articles = XReadJson::getArray_json(data, "article");
  if (!articles || articles->empty()) return std::nullopt;
  return Article{.title = XReadJson::getString_json(articles->front(), "title"),
                 .content = XReadJson::getString_json(articles->front(), "content")};
}

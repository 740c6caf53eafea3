// One of the shop's articles: a title and an HTML text.
#pragma once

#include <rapidjson/fwd.h>

#include <optional>
#include <string>

struct Article {
  std::string title;
  std::string content;
};

// From the data of an article reply; nothing when it lists none.
std::optional<Article> readFirstArticle(const rapidjson::Value& data);

#include "tools/demo-shop/Catalogue.h"

#include <charconv>
#include <set>

namespace demo {
namespace {

constexpr size_t kPageSize = 10;
constexpr size_t kRecommendations = 3;
constexpr auto kOffSale = "此商品已下架";

constexpr auto kPageHead = R"(<!DOCTYPE html><html lang="zh-CN"><head><meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1"><link rel="icon" href="data:,"><style>
body { margin: 0; padding: 4vw 5vw; font: 4.2vw/1.75 sans-serif; color: #595957; background: #fff }
h2, h3 { margin: 1em 0 .4em; line-height: 1.4 } h2 { color: #231815 } h3 { color: #5ab528 }
p { margin: .5em 0 } img { display: block; width: 100%; border-radius: 3vw }
table { width: 100%; border-collapse: collapse } td { padding: .5em 0; border-bottom: 1px solid #efefef }
td:first-child { width: 28%; color: #a0a0a0 }
</style></head><body>)";

std::string htmlPage(const std::string& body) { return kPageHead + body + "</body></html>"; }

std::string tableRow(const std::string& caption, const std::string& value) {
  return "<tr><td>" + caption + "</td><td>" + value + "</td></tr>";
}

Json named(const Named& record) { return Json::object({{"id", record.id}, {"name", record.name}}); }

template <class Record, class Predicate>
std::vector<const Record*> where(const std::vector<Record>& records, Predicate wanted) {
  std::vector<const Record*> found;
  for (const Record& record : records) {
    if (wanted(record)) found.push_back(&record);
  }
  return found;
}

size_t pageNumber(const Request& request) {
  const std::string text = required(request, "page");
  unsigned page = 0;
  std::from_chars(text.data(), text.data() + text.size(), page);
  return std::max(page, 1u);
}

}  // namespace

Catalogue::Catalogue(const SampleData& data, std::string origin) : data{data}, origin{std::move(origin)} {}

Data Catalogue::categories() const { return {{"cats", Json::array(data.categories, named)}}; }

Data Catalogue::productPage(const Request& request) const {
  const std::string categoryId = required(request, "catid");
  const size_t page = pageNumber(request);
  size_t position = 0;
  const Products products = where(data.products, [&](const Product& product) {
    return product.categoryId == categoryId && position++ / kPageSize + 1 == page;
  });
  return {{"articles", Json::object({{"res", rows(products)}})}};
}

Data Catalogue::productInfo(const Request& request, const Customer* viewer) const {
  const Product* shown = findBy(data.products, &Product::id, required(request, "id"));
  if (!shown) return {{"pro_info", Json::object({})}, {"message", kOffSale}};

  const bool isFavourite = viewer && findBy(viewer->favourites, &Favourite::productId, shown->id);
  Data info = describe(*shown);
  info.insert(info.end(), {{"id", shown->id}, {"iscollect", isFavourite ? 1 : 0}});

  Products related = where(data.products, [&](const Product& other) {
    return other.categoryId == shown->categoryId && other.id != shown->id;
  });
  related.resize(std::min(related.size(), kRecommendations));
  return {{"pro_info", Json::object(info)}, {"tuijian", rows(related)}};
}

Data Catalogue::hotWords() const {
  const auto entry = [](const std::string& word) { return Json::object({{"keyword", word}}); };
  return {{"hotword", Json::array(data.hotWords, entry)}};
}

Data Catalogue::search(const Request& request) const {
  const std::string keyword = required(request, "keyword");
  const auto matches = [&](const Product& product) {
    return product.name.find(keyword) != std::string::npos ||
           product.description.find(keyword) != std::string::npos;
  };
  return {{"products", rows(where(data.products, matches))}};
}

Data Catalogue::promotions() const {
  const auto entry = [this](const Promotion& promotion) {
    return Json::object({{"title", promotion.title},
                         {"default_image", pictureUrl(promotion.picture)},
                         {"description", promotion.description},
                         {"createtime", std::to_string(timeDaysAgo(promotion.daysAgo))},
                         {"content", htmlPage(pictureHtml(promotion.picture) + promotion.content)}});
  };
  return {{"activity_score", Json::array(data.promotions, entry)}};
}

Data Catalogue::articles(const Request& request) const {
  const std::string categoryId = required(request, "cid");
  const auto inCategory = [&](const Article& article) { return article.categoryId == categoryId; };
  const auto entry = [](const Article* article) {
    const std::string content = article->content.empty() ? "" : htmlPage(article->content);
    return Json::object({{"title", article->title}, {"content", content}});
  };
  return {{"article", Json::array(where(data.articles, inCategory), entry)}};
}

Data Catalogue::stores() const { return {{"companys", Json::array(data.stores, named)}}; }

Data Catalogue::areas() const {
  const auto firstOfItsCity = [this](const PickUpPoint& point) {
    return findBy(data.pickUpPoints, &PickUpPoint::city, point.city) == &point;
  };
  const auto entry = [this](const PickUpPoint* point) {
    return Json::object({{"city", point->city}, {"circle", areasOf(point->city)}});
  };
  return {{"Address", Json::array(where(data.pickUpPoints, firstOfItsCity), entry)}};
}

Json Catalogue::areasOf(const std::string& city) const {
  std::set<std::string> seen;
  const auto firstOfItsArea = [&](const PickUpPoint& point) {
    return point.city == city && seen.insert(point.area).second;
  };
  return Json::array(where(data.pickUpPoints, firstOfItsArea), [](const PickUpPoint* point) {
    return Json::object({{"circle", point->area}, {"addr_id", point->id}});
  });
}

Data Catalogue::pickUpPoints(const Request& request) const {
  const std::string city = required(request, "city");
  const std::string area = required(request, "circle");
  const auto inArea = [&](const PickUpPoint& point) { return point.city == city && point.area == area; };
  const auto entry = [](const PickUpPoint* point) {
    return Json::object({{"name", point->name},
                         {"addr_id", point->id},
                         {"address", point->address},
                         {"tel", point->tel},
                         {"period", point->hours},
                         {"beizhu", point->remark}});
  };
  return {{"Address", Json::array(where(data.pickUpPoints, inArea), entry)}};
}

std::string Catalogue::aboutHtml() const { return htmlPage(pictureHtml("about") + data.about); }

std::string Catalogue::productHtml(const std::string& id) const {
  const Product* shown = findBy(data.products, &Product::id, id);
  if (!shown) return htmlPage(std::string{"<h2>"} + kOffSale + "</h2>");
  return htmlPage(pictureHtml(id) + "<h2>" + shown->name + "</h2><p>" + shown->description +
                  "。</p><h3>商品信息</h3><table>" + tableRow("产品编号", id) +
                  tableRow("产地", shown->origin) + tableRow("保存方法", shown->storage) +
                  tableRow("售价", "¥" + priceText(shown->price)) + "</table>" + data.productFooter);
}

const Product& Catalogue::product(std::string_view id) const {
  return existing(data.products, &Product::id, id, {kOffSale});
}

Data Catalogue::describe(const Product& product) const {
  return {{"name", product.name},
          {"description", product.description},
          {"price", priceText(product.price)},
          {"logourl", pictureUrl(product.id)},
          {"hot", product.hot ? "1" : "0"}};
}

std::string Catalogue::pictureUrl(const std::string& name) const {
  return origin + "/pictures/" + name + ".png";
}

std::string Catalogue::pickUpPointName(const std::string& id) const {
  const PickUpPoint* point = findBy(data.pickUpPoints, &PickUpPoint::id, id);
  return point ? point->name : id;
}

Json Catalogue::rows(const Products& products) const {
  return Json::array(products, [this](const Product* product) {
    Data row = describe(*product);
    row.emplace_back("id", product->id);
    return Json::object(row);
  });
}

std::string Catalogue::pictureHtml(const std::string& name) const {
  return "<img alt=\"\" src=\"" + pictureUrl(name) + "\">";
}

}  // namespace demo

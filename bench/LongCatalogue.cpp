/*
 * Answers the demo shop's product list requests with generated rows, and serves a generated
 * picture for each row. The constructor installs answer() as the shop's hook, which passes a list
 * request to page() and product() and a picture path to picture(). The row's number ties the two
 * together: it stands in the row's texts and picture name, and picture() stamps it on the one
 * image that all rows share.
 */
#include "bench/LongCatalogue.h"

#include <cstring>
#include <numeric>
#include <random>

#include "platform/engine/Director.h"
#include "platform/engine/Http.h"
#include "tools/demo-shop/Action.h"
#include "tools/demo-shop/SampleData.h"

namespace bench {
namespace {

using demo::Json;

constexpr std::string_view kPictureFolder = "/rows/";
constexpr int kFirstUnseen = 100'000;
constexpr int kChannels = 4;
constexpr int kNumberBits = 20;

// Grain on a slope of colour makes files of about a photograph's size.
engine::Image grainyPicture() {
  constexpr int kGrain = 48;
  engine::Image image{static_cast<int>(LongCatalogue::kPictureSize.width),
                      static_cast<int>(LongCatalogue::kPictureSize.height)};
  // The default seed gives the same grain on every run.
  std::minstd_rand random;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const int grain = static_cast<int>(random() % kGrain);
      // The largest value is 599 / 3 + 47 = 246, so every channel fits a byte.
      for (const int value : {x / 3 + grain, y / 3 + grain, 2 * grain, 255}) image.rgba.push_back(value);
    }
  }
  return image;
}

// As a bar code down the left edge.
void stamp(engine::Image& image, int number) {
  constexpr int kBarLength = 100;
  for (int y = 0; y < image.height; ++y) {
    // Each of the 20 bits gets 22 or 23 of the 450 rows, the lowest bit at the top. For number 5,
    // rows 0 to 22 are white, 23 to 44 black and 45 to 67 white. Every row is written, so nothing
    // remains of the number before.
    const bool isSet = number >> (y * kNumberBits / image.height) & 1;
    std::memset(&image.rgba[y * image.width * kChannels], isSet ? 255 : 0, kBarLength * kChannels);
  }
}

}  // namespace

LongCatalogue::LongCatalogue(demo::DemoShop& shop)
    : shop_(shop),
      ownPictures_(shop.origin().append(kPictureFolder)),
      pictureUrl_(ownPictures_),
      picture_(grainyPicture()),
      nextUnseen_(kFirstUnseen) {
  // Set last, when every member that answer() uses is ready.
  shop_.setHook(std::bind_front(&LongCatalogue::answer, this));
}

// The hook is bound to this object, so it must not outlive it.
LongCatalogue::~LongCatalogue() { shop_.setHook({}); }

void LongCatalogue::setPictureFolder(std::string url) {
  const std::lock_guard lock(mutex_);
  pictureUrl_ = url.empty() ? ownPictures_ : std::move(url);
}

void LongCatalogue::answer(const demo::Request& request, demo::Reply& reply) {
  if (request.action == "cat_pros") reply.body = page(request.field("page") == "1");
  if (request.path.starts_with(kPictureFolder)) {
    // For "/rows/17.jpg", stoi() reads 17 and stops at the dot.
    reply = {.body = picture(std::stoi(request.path.substr(kPictureFolder.size()))),
             .contentType = "image/jpeg"};
  }
}

std::string LongCatalogue::page(bool isFirst) {
  std::vector<int> numbers(isFirst ? firstPageRows_.load() : kPageRows);
  // A first page counts from 1 each time. A later one moves nextUnseen_ on before using it, so the
  // first such page holds 100,010 to 100,019.
  std::iota(numbers.begin(), numbers.end(), isFirst ? 1 : nextUnseen_ += kPageRows);
  const Json rows = Json::array(numbers, std::bind_front(&LongCatalogue::product, this));
  return demo::acceptance({{"articles", Json::object({{"res", rows}})}}).body;
}

// The id is that of a real product, so that the row opens its page.
Json LongCatalogue::product(int number) const {
  const std::vector<demo::Product>& products = demo::sampleData().products;
  const demo::Product& model = products[number % products.size()];
  const std::string mark = std::to_string(number);
  // Guards pictureUrl_, which setPictureFolder() may replace between requests.
  const std::lock_guard lock(mutex_);
  return Json::object({{"id", model.id},
                       {"name", mark + model.name},
                       {"description", mark + model.description},
                       {"price", mark + ".90"},
                       {"logourl", pictureUrl_ + mark + ".jpg"},
                       {"hot", model.hot ? "1" : "0"}});
}

// Made for each request and not kept, so that the shop adds nothing to the memory that is measured.
std::string LongCatalogue::picture(int number) {
  const std::string path = folder_ / "row.jpg";
  stamp(picture_, number);
  if (!engine::director().backend().pictures->save(picture_, path)) return "";
  return engine::files().read(path, engine::kLargestBody).value_or("");
}

}  // namespace bench

/*
 * Turns the JSON data file into the records that the shop starts from. The first call of
 * sampleData() runs load(), which parses the text and gives each array to list() together with a
 * reader for one element. The readers fetch required fields through member(), which checks that
 * they exist and have the right type. The first bad one throws, and the exception leaves through
 * sampleData(), so a caller gets complete data or none.
 */
#include "tools/demo-shop/SampleData.h"

#include <rapidjson/document.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tools/demo-shop/DemoShop.h"

namespace demo {
namespace {

using rapidjson::Value;

constexpr auto kDataFile = "shop.json";

// Found from the executable, not from the working directory: a program at /x/bin/shop reads from
// /x/demo-shop. This relies on Linux's /proc.
std::filesystem::path dataFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "demo-shop";
}

// The reference points into the parsed document, so it is good only as long as that document is.
// IsObject() comes first because rapidjson asserts when HasMember() is called on another kind of
// value.
const Value& member(const Value& object, const char* name, bool (Value::*isRightKind)() const) {
  if (object.IsObject() && object.HasMember(name) && (object[name].*isRightKind)()) return object[name];
  throw std::runtime_error{std::string{kDataFile} + ": \"" + name + "\" is missing or of the wrong kind"};
}

std::string text(const Value& object, const char* name) {
  return member(object, name, &Value::IsString).GetString();
}

int integer(const Value& object, const char* name) { return member(object, name, &Value::IsInt).GetInt(); }

// Rounds because most decimal prices have no exact binary form: 19.99 * 100 comes out just below
// 1999, and a plain cast would lose a cent.
Cents money(const Value& object, const char* name) {
  return std::llround(member(object, name, &Value::IsNumber).GetDouble() * 100);
}

// For optional fields: absent or anything but true reads as false. It does not test that `object`
// is an object. Its callers read a text() first, which throws in that case, as braced initialisers
// run from left to right.
bool flag(const Value& object, const char* name) { return object.HasMember(name) && object[name].IsTrue(); }

template <class Record>
std::vector<Record> list(const Value& object, const char* name, Record (*read)(const Value&)) {
  std::vector<Record> records;
  for (const Value& element : member(object, name, &Value::IsArray).GetArray()) {
    records.push_back(read(element));
  }
  return records;
}

// This reader and those down to readOrderLine() that build a struct fill it by position. Their
// order must follow the members in Records.h, since two swapped strings would still compile.
Named readNamed(const Value& v) { return {text(v, "id"), text(v, "name")}; }

std::string readHotWord(const Value& v) { return text(v, "word"); }

Product readProduct(const Value& v) {
  return {text(v, "id"),     text(v, "category"), text(v, "name"),   text(v, "description"),
          text(v, "origin"), text(v, "storage"),  money(v, "price"), flag(v, "hot")};
}

Promotion readPromotion(const Value& v) {
  return {text(v, "picture"), text(v, "title"), text(v, "description"), text(v, "content"),
          integer(v, "daysAgo")};
}

PickUpPoint readPickUpPoint(const Value& v) {
  return {text(v, "id"),      text(v, "city"), text(v, "area"),  text(v, "name"),
          text(v, "address"), text(v, "tel"),  text(v, "hours"), text(v, "remark")};
}

Article readArticle(const Value& v) { return {text(v, "category"), text(v, "title"), text(v, "content")}; }

Address readAddress(const Value& v) {
  return {text(v, "id"), text(v, "consignee"), text(v, "phone"), text(v, "street")};
}

Favourite readFavourite(const Value& v) { return {text(v, "id"), text(v, "product")}; }

OrderLine readOrderLine(const Value& v) {
  return {text(v, "product"), integer(v, "count"), flag(v, "refundAsked")};
}

// The file holds the numbers of OrderStatus, so 2 becomes Completed, and renumbering the enum
// would change what the data means. Times are given as ages, which keeps the orders equally old
// whenever the data is loaded.
Order readOrder(const Value& v) {
  return {.id = text(v, "id"),
          .payType = text(v, "payType"),
          .consignee = text(v, "consignee"),
          .tel = text(v, "tel"),
          .pickUpPointId = text(v, "pickUpPoint"),
          .status = static_cast<OrderStatus>(integer(v, "status")),
          .time = timeDaysAgo(integer(v, "daysAgo")),
          .lines = list(v, "lines", readOrderLine)};
}

// The lists keep the file's order, so it must have addresses oldest first, but favourites and
// orders newest first, as Records.h demands.
Customer readCustomer(const Value& v) {
  Customer customer{.uid = text(v, "uid"),
                    .wechaId = text(v, "wechaId"),
                    .username = kCustomerPhone,
                    .password = kCustomerPassword,
                    .headPicture = text(v, "headPicture"),
                    .balance = money(v, "balance"),
                    .defaultAddressId = text(v, "defaultAddress"),
                    .addresses = list(v, "addresses", readAddress),
                    .favourites = list(v, "favourites", readFavourite),
                    .orders = list(v, "orders", readOrder)};
  const Value& profile = member(v, "profile", &Value::IsObject);
  // Copies whatever keys the object has, so the file decides which fields the profile starts with.
  // Each value must be a string.
  for (const auto& field : profile.GetObject()) {
    customer.profile[field.name.GetString()] = text(profile, field.name.GetString());
  }
  return customer;
}

SampleData load() {
  rapidjson::Document root;
  // The temporary text may go after this statement, because Parse() copies the strings it keeps.
  if (root.Parse(readDataFile(kDataFile).value_or("").c_str()).HasParseError()) {
    throw std::runtime_error{"cannot read " + (dataFolder() / kDataFile).string()};
  }
  return {.stores = list(root, "stores", readNamed),
          .categories = list(root, "categories", readNamed),
          .products = list(root, "products", readProduct),
          .hotWords = list(root, "hotWords", readHotWord),
          .promotions = list(root, "promotions", readPromotion),
          .pickUpPoints = list(root, "pickUpPoints", readPickUpPoint),
          .articles = list(root, "articles", readArticle),
          .about = text(root, "about"),
          .productFooter = text(root, "productFooter"),
          .customer = readCustomer(member(root, "customer", &Value::IsObject))};
}

}  // namespace

const SampleData& sampleData() {
  // Initialised once, even if several threads arrive together. If load() throws, it stays
  // uninitialised and the next call tries again.
  static const SampleData data = load();
  return data;
}

std::optional<std::string> readDataFile(const std::string& name) {
  const std::ifstream file{dataFolder() / name, std::ios::binary};
  std::ostringstream bytes;
  // Inserting a stream buffer fails when it yields no characters, so an empty file gives nullopt,
  // just as an unopenable one does.
  if (!file || !(bytes << file.rdbuf())) return std::nullopt;
  return std::move(bytes).str();
}

std::time_t timeDaysAgo(int days) {
  using Clock = std::chrono::system_clock;
  return Clock::to_time_t(Clock::now() - std::chrono::days{days});
}

}  // namespace demo

/*
 * Holds the basket as a list in memory and derives the counts, the sums and the order's text from
 * it. Every method that alters the list for a customer ends in changed(), which posts the event
 * and then calls saveData(); initData() fills the list without either. Loading does not merge
 * lines, so a file can bring the same id twice, and the updates therefore walk the whole list.
 */
#include "store/ShoppingDataManager.h"

#include <algorithm>
#include <utility>

#include "app/Events.h"
#include "app/Utils.h"
#include "net/JsonText.h"
#include "store/StoreFile.h"
#include "store/Submission.h"

namespace {

// Room for a thousand lines or so; a longer file is damaged, and is not read.
constexpr std::size_t kLargestFile = 256 * 1024;

}  // namespace

void ShoppingDataManager::initData() {
  lines.clear();
  rapidjson::Document file;
  // The list is already cleared, so a file that cannot be read means an empty basket.
  if (!XReadJson::getJsonRootValue(storePath("shopping.txt"), file, kLargestFile)) return;
  const auto stored = XReadJson::getArray_json(file, "shopping");
  if (!stored) return;
  for (const rapidjson::Value& line : *stored) {
    if (!line.IsObject()) continue;
    OrderInfo read{.id = XReadJson::getString_json(line, "id"),
                   .count = XReadJson::getInt_json(line, "count"),
                   .price = XReadJson::getFloatValue_json(line, "price"),
                   .descirble = XReadJson::getString_json(line, "descirble")};
    // No goods, or none to pay for: a damaged line, which would be shown and ordered as it stands.
    if (!read.id.empty() && read.count >= 1 && read.price >= 0) lines.push_back(std::move(read));
  }
}

void ShoppingDataManager::addOrder(const OrderInfo& line) {
  const int added = line.count;  // The argument may be one of the lines that change.
  for (OrderInfo& held : lines) {
    if (held.id != line.id) continue;
    held.count = Utils::addCounts(held.count, added);
    held.price = line.price;
    held.descirble = line.descirble;
  }
  // A new id is appended whole. A known one was updated above and keeps the name and picture it
  // had.
  if (!getOrderInfo(line.id)) lines.push_back(line);
  changed();
}

void ShoppingDataManager::subOrder(const std::string& id, int n) {
  for (OrderInfo& held : lines) {
    // Widened before the sign changes, because the lowest int has no positive counterpart. Taking
    // 5 from a count of 3 leaves 0.
    if (held.id == id) held.count = std::max(0, Utils::addCounts(held.count, -static_cast<long long>(n)));
  }
  changed();
}

void ShoppingDataManager::removeOrder(const std::string& id) {
  // The id is copied, because the caller's may belong to a line that goes.
  std::erase_if(lines, [id](const OrderInfo& line) { return line.id == id; });
  changed();
}

void ShoppingDataManager::clearOrder() {
  lines.clear();
  changed();
}

void ShoppingDataManager::takeOrdered(const std::vector<OrderInfo>& ordered) {
  for (const OrderInfo& sent : ordered) {
    for (OrderInfo& held : lines) {
      if (held.id == sent.id) held.count = Utils::addCounts(held.count, -static_cast<long long>(sent.count));
    }
  }
  // With 5 held and 3 sent, 2 stay. Lines that subOrder() had left at 0 go here as well, even if
  // the order did not name them.
  std::erase_if(lines, [](const OrderInfo& held) { return held.count <= 0; });
  changed();
}

void ShoppingDataManager::changed() const {
  engine::post(events::kOrderNumberChange);
  saveData();
}

// The last line with the id counts here, while getOrderInfo() takes the first. The two differ only
// when an id is repeated. An unknown id gives 0.
int ShoppingDataManager::getOrderNumberByID(const std::string& id) const {
  const auto last = std::ranges::find(lines.rbegin(), lines.rend(), id, &OrderInfo::id);
  return last == lines.rend() ? 0 : last->count;
}

// Null for an unknown id. The pointer leads into the list, so it must not be kept across a change
// that adds or removes lines.
const OrderInfo* ShoppingDataManager::getOrderInfo(const std::string& id) const {
  const auto first = std::ranges::find(lines, id, &OrderInfo::id);
  return first == lines.end() ? nullptr : &*first;
}

ShoppingDataManager::Totals ShoppingDataManager::totals() const {
  Totals sum;
  for (const OrderInfo& line : lines) {
    sum.count = Utils::addCounts(sum.count, line.count);
    // A line of 2 at 3.5 adds 7 to the sum.
    sum.price = Utils::addAmount(sum.price, line.count, line.price);
  }
  return sum;
}

std::string ShoppingDataManager::getSubOrder() const { return submissionText(lines); }

// Gives the shape that initData() reads.
std::string ShoppingDataManager::WriteToJson() const {
  JsonText json;
  json.beginObject();
  json.key("shopping");
  json.beginArray();
  for (const OrderInfo& line : lines) {
    json.beginObject();
    json.text("id", line.id);
    json.text("descirble", line.descirble);
    json.integer("count", line.count);
    json.number("price", line.price);
    json.endObject();
  }
  json.endArray();
  json.endObject();
  return json.result();
}

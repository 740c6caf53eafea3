/*
 * Builds the order text for both kinds of line through one template.
 */
#include "store/Submission.h"

#include "app/Utils.h"
#include "net/JsonText.h"

namespace {

constexpr int kSpecId = 2;

template <class Line>
std::string asJson(const std::vector<Line>& lines) {
  JsonText json;
  json.beginArray();
  for (const Line& line : lines) {
    json.beginObject();
    // The id goes out as a number: "101" becomes 101.
    json.integer("catid", Utils::toInt(line.id));
    json.integer("count", line.count);
    json.number("price", line.price);
    // Settled at compile time, because GoodsInfo has no such member and a plain if would not
    // compile.
    if constexpr (requires { line.descirble; }) json.text("descirble", line.descirble);
    json.integer("spec_id", kSpecId);
    json.endObject();
  }
  json.endArray();
  return json.result();
}

}  // namespace

std::string submissionText(const std::vector<OrderInfo>& lines) { return asJson(lines); }

std::string submissionText(const std::vector<GoodsInfo>& goods) { return asJson(goods); }

// The text that an order sends as "submit_order": a JSON array with one object per product.
#pragma once

#include <string>
#include <vector>

#include "app/Utils.h"
#include "net/JsonText.h"

// A line carries its description if its record has one.
template <class Line>
std::string submissionText(const std::vector<Line>& lines) {
  constexpr int kSpecId = 2;
  JsonText json;
  json.beginArray();
  for (const Line& line : lines) {
    json.beginObject();
    json.integer("catid", Utils::toInt(line.id));
    json.integer("count", line.count);
    json.number("price", line.price);
    if constexpr (requires { line.descirble; }) json.text("descirble", line.descirble);
    json.integer("spec_id", kSpecId);
    json.endObject();
  }
  json.endArray();
  return json.result();
}

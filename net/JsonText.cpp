#include "net/JsonText.h"

#include <array>
#include <charconv>
#include <cmath>

// The writer's own conversion does not always pick the nearest last digit.
void JsonText::number(std::string_view name, double value) {
  if (!std::isfinite(value)) value = 0;
  std::array<char, 400> digits;  // Enough for any double.
  std::string text(digits.data(),
                   std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed).ptr);
  if (text.find('.') == std::string::npos) text += ".0";
  key(name);
  writer.RawValue(text.data(), text.size(), rapidjson::kNumberType);
}

// A JSON value on its way out. Its kind follows from the C++ type that it is made of.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace demo {

class Json {
 public:
  using Members = std::vector<std::pair<std::string_view, Json>>;

  Json() = default;  // null
  Json(bool value);
  Json(int value);
  Json(double value);
  Json(const char* value);
  Json(const std::string& value);

  static Json object(const Members& members);

  template <class Range, class Convert>
  static Json array(Range&& elements, Convert convert) {
    std::vector<std::string> texts;
    for (const auto& element : elements) texts.push_back(std::invoke(convert, element).text());
    return joined('[', texts, ']');
  }

  // The shop's way with a customer's lists: null stands for an empty one.
  template <class Range, class Convert>
  static Json arrayOrNull(Range&& elements, Convert convert) {
    return elements.empty() ? Json{} : array(elements, convert);
  }

  const std::string& text() const { return serialised; }

 private:
  static Json joined(char open, const std::vector<std::string>& texts, char close);

  std::string serialised = "null";
};

}  // namespace demo

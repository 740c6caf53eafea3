// One line of the results: what was measured, beside its target.
#pragma once

#include <optional>
#include <string>

namespace bench {

struct Figure {
  std::string name;
  double value;
  std::string unit;
  std::optional<double> limit;
};

// A missed target is said, but is no failure: a busy machine can miss any.
void print(const Figure& figure);

}  // namespace bench

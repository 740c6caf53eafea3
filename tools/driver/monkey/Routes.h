// The shortest way that the monkey has found to each page. Chance alone seldom gets more than two pages deep.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "tools/driver/monkey/Dice.h"

namespace driver {

class Routes {
 public:
  // A button, told by its size and by how many of that size come before it on its page.
  struct Button {
    std::string size;
    std::size_t place = 0;
  };

  void noteTap(const std::string& from, const Button& button, const std::string& to);
  // Empty while none is known.
  std::string anyPage(Dice& dice) const;
  // Nothing when `from` is not on the way to `goal`.
  std::optional<Button> nextButton(const std::string& from, const std::string& goal) const;

 private:
  struct Entrance {
    std::string from;
    Button button;
  };

  int depthOf(const std::string& page) const;

  std::map<std::string, Entrance> entrances_;
};

}  // namespace driver

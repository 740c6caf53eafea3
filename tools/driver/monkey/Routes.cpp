/*
 * Learns from taps which button first leads to a page, as a tree rooted at the start page, and
 * walks that tree backwards to tell the next button towards a goal.
 */
#include "tools/driver/monkey/Routes.h"

namespace driver {
namespace {

constexpr auto kStart = "HomePage";

}  // namespace

// Only ever shortens a way, so none goes round in a circle.
void Routes::noteTap(const std::string& from, const Button& button, const std::string& to) {
  const auto isKnown = [this](const std::string& page) {
    return page == kStart || entrances_.contains(page);
  };
  // Taps from unknown pages are dropped, so every chain ends at kStart. A page at depth 4 is
  // entered anew from depth 2, as 3 is less than 4, but not from depth 3.
  if (isKnown(from) && (!isKnown(to) || depthOf(from) + 1 < depthOf(to))) entrances_[to] = {from, button};
}

std::string Routes::anyPage(Dice& dice) const {
  return entrances_.empty() ? "" : std::next(entrances_.begin(), dice.below(std::ssize(entrances_)))->first;
}

std::optional<Routes::Button> Routes::nextButton(const std::string& from, const std::string& goal) const {
  const auto entrance = entrances_.find(goal);
  if (entrance == entrances_.end()) return std::nullopt;
  // Goes back from the goal, one entrance at a time, until it meets the page asked about.
  return entrance->second.from == from ? entrance->second.button : nextButton(from, entrance->second.from);
}

int Routes::depthOf(const std::string& page) const {
  return page == kStart ? 0 : 1 + depthOf(entrances_.at(page).from);
}

}  // namespace driver

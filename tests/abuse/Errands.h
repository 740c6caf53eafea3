// Every request that a page sends, with what a customer does to make it happen.
#pragma once

#include <functional>
#include <string>
#include <vector>

class DrivenTest;

namespace abuse {

using Step = std::function<void(DrivenTest&)>;

// It begins on the home page: signed in, with an address, a filled basket and no pick-up point.
struct Errand {
  std::string name;
  std::string action;
  std::vector<Step> steps;  // The last of them leads to the request.
  // Uses whatever the page has made of the reply. It ends at the first thing that is not there to tap.
  std::vector<Step> afterwards = {};
};

std::vector<Errand> errands();

}  // namespace abuse

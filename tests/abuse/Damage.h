// The ways in which a reply can go wrong, derived from the reply that the shop really gave.
#pragma once

#include <string>
#include <vector>

#include "tools/demo-shop/Exchange.h"

namespace abuse {

struct Damage {
  std::string name;
  demo::Reply reply;
  // An honest shop might have said this too, so the app cannot tell that another sum was meant.
  bool isCredible = false;
};

// What can happen to a reply as a whole. The one that is held stands for silence.
std::vector<Damage> brokenTransfers(const demo::Reply& real);

// Each member missing, null, of each other kind, huge or not UTF-8. An array's first element stands for
// all of them. With a `stride` above 1, each member suffers only every so-manyth of these, in rotation.
std::vector<Damage> brokenMembers(const demo::Reply& real, std::size_t stride);

}  // namespace abuse

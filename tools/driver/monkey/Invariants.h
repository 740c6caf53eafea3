// What holds between any two inputs or frames, whatever the customer and the shop have done.
#pragma once

#include <vector>

#include "platform/engine/Node.h"

namespace driver {

// Throws a Failure that says what does not hold.
void checkInvariants(bool fingerIsDown);

// Those of the nodes that are a T.
template <class T>
std::vector<T*> ofClass(const std::vector<engine::Node*>& nodes) {
  std::vector<T*> found;
  for (engine::Node* node : nodes) {
    if (auto* wanted = dynamic_cast<T*>(node)) found.push_back(wanted);
  }
  return found;
}

}  // namespace driver

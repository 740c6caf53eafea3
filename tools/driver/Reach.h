// Brings a node under the finger, through the scroll views that enclose it.
#pragma once

#include "tools/driver/Screen.h"

namespace driver {

bool isInMovingList(const engine::Node& node);

// Scrolls only where the item is out of view or under a bar, and returns the point of the scene at which
// to touch it. Throws a Failure when no scrolling uncovers it.
engine::Vec2 bringIntoReach(const Item& item);

}  // namespace driver

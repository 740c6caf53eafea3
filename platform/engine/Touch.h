// A finger on the screen, and the keys of the device.
#pragma once

#include "platform/engine/Geometry.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// Points are in the scene's space.
struct Touch {
  int id = 0;
  Vec2 location;
  Vec2 previous;
  Vec2 start;

  Vec2 step() const { return location - previous; }
  Vec2 travel() const { return location - start; }
};

// Whether the nodes behind a node still hear of a touch that it takes.
enum class TouchMode { Share, Swallow };

enum class Key { Back, Other };

}  // namespace engine

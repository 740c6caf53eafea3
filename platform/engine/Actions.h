// Animations. A node runs a list of actions one after the other: node->run({moveTo(0.3f, target)}).
#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Geometry.h"
#include "platform/engine/Scheduler.h"

namespace engine {

class Node;

struct Action {
  // Puts the node where it is at that progress, from 0 to 1.
  using Tween = std::function<void(float progress)>;

  float seconds = 0;
  // Called when the action's turn comes, so that it starts from the node as it is then.
  std::function<Tween(Node&)> begin;
};

Action moveTo(float seconds, Vec2 position);
Action rotateBy(float seconds, float degrees);
Action fadeTo(float seconds, std::uint8_t alpha);
Action delay(float seconds);
Action call(std::function<void()> callback);
Action removeSelf();
// Starts fast and slows down along a quarter of a sine wave.
Action easeOut(Action action);

enum class Repeat { Once, Forever };

FrameTask play(Node& node, std::vector<Action> actions, Repeat repeat);

}  // namespace engine

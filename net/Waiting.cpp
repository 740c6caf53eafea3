/*
 * Keeps the names of awaited requests in one set and drives the overlay from it. await() schedules
 * a look in the next frame, end() removes a name and hides the overlay with the last one, and
 * leaveAll() empties the set.
 */
#include "net/Waiting.h"

#include <set>

#include "app/XLoadingLayer.h"
#include "platform/engine/Director.h"

namespace waiting {
namespace {

constexpr auto kNextFrameKey = "waiting";

// Its address also owns the schedule of the next frame's look.
std::set<std::string, std::less<>>& awaited() {
  static std::set<std::string, std::less<>> requests;
  return requests;
}

void show(bool shown) {
  if (engine::director().runningScene()) XLoadingLayer::getInstance()->show(shown);
}

}  // namespace

void await(const std::string& request) {
  awaited().insert(request);
  engine::Scheduler& scheduler = engine::director().scheduler();
  if (scheduler.has(&awaited(), kNextFrameKey)) return;
  // Asks again in that frame, so a reply that came meanwhile leaves the overlay hidden.
  scheduler.add(&awaited(), kNextFrameKey, engine::after(0, [] { show(isWaiting()); }));
}

void awaitNow(const std::string& request) {
  awaited().insert(request);
  show(true);
}

void end(const std::string& request) {
  // A name no longer in the set, as after leaveAll(), leaves the overlay alone.
  if (awaited().erase(request) && awaited().empty()) show(false);
}

void leaveAll() {
  awaited().clear();
  show(false);
}

void showNow() { show(true); }

bool isWaiting() { return !awaited().empty(); }

}  // namespace waiting

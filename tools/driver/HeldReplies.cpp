/*
 * Takes the place of the engine's HTTP client and sorts the replies that arrive. collect() moves
 * each one from the real client to held_ or released_, and the app receives released_ at its next
 * takeFinished(). Releasing only moves replies from the first list to the second.
 */
#include "tools/driver/HeldReplies.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/engine/Director.h"

namespace driver {
namespace {

void useClient(engine::HttpClient& client) {
  engine::Backend backend = engine::director().backend();
  backend.http = &client;
  engine::director().setBackend(backend);
}

bool matches(const engine::HttpResponse& response, const std::string& text) {
  return response.request.url.find(text) != std::string::npos ||
         response.request.body.find(text) != std::string::npos;
}

}  // namespace

// real_ must be bound before useClient() replaces the client it is read from.
HeldReplies::HeldReplies() : real_(*engine::director().backend().http) { useClient(*this); }

HeldReplies::~HeldReplies() { useClient(real_); }

void HeldReplies::release() {
  holdsAll_ = false;
  texts_.clear();
  std::ranges::move(std::exchange(held_, {}), std::back_inserter(released_));
}

bool HeldReplies::release(const std::string& text) {
  const bool endsAHold = std::erase(texts_, text) > 0;
  const auto freed =
      std::ranges::stable_partition(held_, [&](const auto& reply) { return !matches(reply, text); });
  const bool handsOver = !freed.empty();
  std::ranges::move(freed, std::back_inserter(released_));
  held_.erase(freed.begin(), freed.end());
  return endsAHold || handsOver;
}

void HeldReplies::collect() {
  // Holds are judged on arrival, so a later hold leaves replies already in released_ alone.
  for (engine::HttpResponse& response : real_.takeFinished())
    (holds(response) ? held_ : released_).push_back(std::move(response));
}

std::vector<engine::HttpResponse> HeldReplies::takeFinished() {
  collect();
  return std::exchange(released_, {});
}

bool HeldReplies::holds(const engine::HttpResponse& response) const {
  return holdsAll_ ||
         std::ranges::any_of(texts_, [&](const std::string& text) { return matches(response, text); });
}

}  // namespace driver

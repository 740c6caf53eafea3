/*
 * Delivers an event in two steps: it gathers the matching subscriptions of the scene's nodes and
 * of the registry, then calls them. A callback can thus change the registry without disturbing the
 * loop, and the gathered list keeps each subscription alive through its own call. An EventListener
 * holds at most one registry entry, which it replaces or removes.
 */
#include "platform/engine/Events.h"

#include <algorithm>
#include <map>
#include <vector>

#include "platform/engine/Director.h"
#include "platform/engine/Node.h"

namespace engine {
namespace {

using Registry = std::multimap<std::string, std::shared_ptr<Subscription>, std::less<>>;

// Never destroyed, so that a listener may end at any time of the process.
Registry& registry() {
  static auto* const instance = new Registry;
  return *instance;
}

Registry::iterator find(const std::shared_ptr<Subscription>& subscription) {
  const auto [first, last] = registry().equal_range(subscription->name);
  const auto found =
      std::find_if(first, last, [&](const auto& entry) { return entry.second == subscription; });
  return found == last ? registry().end() : found;
}

}  // namespace

void postByName(std::string_view name, const std::any& data) {
  struct Hearer {
    Node* node;
    std::shared_ptr<Subscription> subscription;
  };
  std::vector<Hearer> hearers;
  for (Node* node : director().listeningNodes()) {
    for (const auto& subscription : node->subscriptions()) {
      if (subscription->name == name) hearers.push_back({node, subscription});
    }
  }
  for (auto [entry, last] = registry().equal_range(name); entry != last; ++entry) {
    hearers.push_back({nullptr, entry->second});
  }

  for (const auto& [node, subscription] : hearers) {
    // No node means a registry listener; one that stopped during an earlier callback is not found
    // any more and is skipped.
    if (node ? node->isInScene() : find(subscription) != registry().end()) subscription->callback(data);
  }
}

void EventListener::subscribe(std::shared_ptr<Subscription> subscription) {
  stopListening();
  subscription_ = std::move(subscription);
  registry().emplace(subscription_->name, subscription_);
}

void EventListener::stopListening() {
  if (!subscription_) return;
  // While subscription_ is set its entry is in the registry, so find does not give end() here,
  // which erase could not take.
  registry().erase(find(subscription_));
  subscription_.reset();
}

}  // namespace engine

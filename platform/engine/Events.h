// Custom events: named announcements that reach their listeners at once. A node listens with
// Node::listen, anything else with an EventListener.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

namespace engine {

// An event's name together with the types of what it carries. A listener never hears an event of the
// same name that carries something else.
template <class... Data>
struct Event {
  std::string_view name;
};

struct Subscription {
  std::string name;
  std::function<void(const std::any&)> callback;
};

template <class... Data, class Callback>
std::shared_ptr<Subscription> subscription(Event<Data...> event, Callback callback) {
  return std::make_shared<Subscription>(
      Subscription{std::string(event.name), [callback = std::move(callback)](const std::any& data) {
                     if (auto* values = std::any_cast<std::tuple<Data...>>(&data))
                       std::apply(callback, *values);
                   }});
}

// Tells the nodes of the scene from front to back, hidden ones too, and then the other listeners from
// the oldest. One that is added meanwhile does not hear it; one that is removed is not called.
void postByName(std::string_view name, const std::any& data);

template <class... Data>
void post(Event<Data...> event, std::type_identity_t<Data>... data) {
  postByName(event.name, std::tuple<Data...>(data...));
}

// Listens to one event for as long as it lives. Its own callback may destroy it.
class EventListener {
 public:
  EventListener() = default;
  EventListener(const EventListener&) = delete;
  EventListener& operator=(const EventListener&) = delete;
  virtual ~EventListener() { stopListening(); }

  // Replaces what it listened to before.
  template <class... Data, class Callback>
  void listen(Event<Data...> event, Callback callback) {
    subscribe(subscription(event, std::move(callback)));
  }
  void stopListening();

 private:
  void subscribe(std::shared_ptr<Subscription> subscription);

  std::shared_ptr<Subscription> subscription_;
};

}  // namespace engine

// Listens for the reply to one request, and remembers which.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Events.h"

namespace engine {
// Declared only, since the callback takes a pointer.
struct HttpResponse;
}

class XEventListenerCustom : public engine::EventListener {
 public:
  using Callback = std::function<void(const engine::HttpResponse*)>;

  // Null when the callback is empty; otherwise the caller owns the listener.
  static std::unique_ptr<XEventListenerCustom> create(const std::string& name, Callback callback);
  bool init(const std::string& name, Callback callback);

  void setListenerName(const std::string& name) { listenerName = name; }
  const std::string& getListenerName() const { return listenerName; }

 private:
  // The request's name as given, not the event name made from it.
  std::string listenerName;
};

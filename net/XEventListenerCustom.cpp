/*
 * Subscribes a listener to the event that XHttp::replyEvent derives from one request's name, so
 * that it hears the reply to that request.
 */
#include "net/XEventListenerCustom.h"

#include "net/XHttp.h"

std::unique_ptr<XEventListenerCustom> XEventListenerCustom::create(const std::string& name,
                                                                   Callback callback) {
  auto listener = std::make_unique<XEventListenerCustom>();
  return listener->init(name, std::move(callback)) ? std::move(listener) : nullptr;
}

bool XEventListenerCustom::init(const std::string& name, Callback callback) {
  // Tested before listening, so create() returns null with nothing subscribed.
  if (!callback) return false;
  listen(XHttp::replyEvent(name), std::move(callback));
  setListenerName(name);
  return true;
}

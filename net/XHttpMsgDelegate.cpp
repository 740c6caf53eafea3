#include "net/XHttpMsgDelegate.h"

#include <algorithm>

#include "net/ShopReply.h"
#include "net/Waiting.h"
#include "net/XEventListenerCustom.h"
#include "net/XHttp.h"
#include "net/XReadJson.h"
#include "platform/engine/Http.h"
#include "platform/engine/Node.h"

namespace {

// A page that was closed is freed only later, but must hear nothing more.
bool isClosedPage(const XHttpMsgDelegate* delegate) {
  const auto* node = dynamic_cast<const engine::Node*>(delegate);
  return node && node->hasLeftScene();
}

}  // namespace

XHttpMsgDelegate::XHttpMsgDelegate() : destroying(std::make_shared<bool>(false)) {}

XHttpMsgDelegate::~XHttpMsgDelegate() {
  *destroying = true;
  // Their replies will reach nobody.
  clear();
  XHttp::getInstance()->clean();
}

void XHttpMsgDelegate::getInfos(const std::string& text, const std::string& /*tag*/) {
  ShopReply(text).checkJson();
}

void XHttpMsgDelegate::addMsgCallBackListener(const std::string& request, bool clearOthers,
                                              bool showLoading) {
  if (*destroying || request.empty()) return;
  if (clearOthers) clear();
  listeners.push_back(XEventListenerCustom::create(request, [this, request](const auto* response) {
    erase(request);
    getData(response);
  }));
  if (showLoading) waiting::await(request);
}

std::unique_ptr<XEventListenerCustom> XHttpMsgDelegate::erase(const std::string& request) {
  const auto found = std::ranges::find(listeners, request, &XEventListenerCustom::getListenerName);
  if (found == listeners.end()) return nullptr;
  auto listener = std::move(*found);
  listeners.erase(found);
  listener->stopListening();
  waiting::end(request);
  return listener;
}

void XHttpMsgDelegate::clear() {
  while (!listeners.empty()) erase(listeners.back()->getListenerName());
}

void XHttpMsgDelegate::getData(const engine::HttpResponse* response) {
  const auto hasEnded = [this, destroyed = destroying] { return *destroyed || isClosedPage(this); };
  if (hasEnded()) return;

  const std::string text = response->succeeded ? XHttp::readXML(response->body) : "";
  const std::string& tag = response->request.tag;
  getInfos(text, tag);
  if (hasEnded()) return;

  const ShopReply reply(text);
  if (!reply.isAccepted()) return;
  replaceData(reply.data(), XReadJson::getIntanse());
  if (!hasEnded()) replaceData(reply.data(), XReadJson::getIntanse(), tag);
}

void XHttpMsgDelegate::addPreMessage() { waiting::showNow(); }

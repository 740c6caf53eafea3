#include "net/XHttpMsgDelegate.h"

#include <algorithm>

#include "app/XLoadingLayer.h"
#include "net/XEventListenerCustom.h"
#include "net/XHttp.h"
#include "net/XReadJson.h"
#include "platform/engine/Director.h"
#include "platform/engine/Http.h"
#include "platform/engine/Node.h"
#include "widgets/XToast.h"

namespace {

constexpr auto kNextFrameKey = "XHttpMsgDelegate";

auto newestListener(auto& listeners, const std::string& url) {
  return std::ranges::find(listeners.rbegin(), listeners.rend(), url, &XEventListenerCustom::getListenerName);
}

// A page that was closed is freed only later, but must hear nothing more.
bool isClosedPage(const XHttpMsgDelegate* delegate) {
  const auto* node = dynamic_cast<const engine::Node*>(delegate);
  return node && node->hasLeftScene();
}

}  // namespace

XHttpMsgDelegate::XHttpMsgDelegate() : destroying(std::make_shared<bool>(false)) {}

XHttpMsgDelegate::~XHttpMsgDelegate() {
  *destroying = true;
  engine::director().scheduler().cancel(this, kNextFrameKey);
  // The reply that would have hidden it will reach nobody.
  if (showsOverlay) showOverlay(false);
  XHttp::getInstance()->clean();
}

void XHttpMsgDelegate::getInfos(const std::string& text, const std::string& /*tag*/) {
  rapidjson::Document reply;
  if (!XReadJson::getJsonRootValueByJsonData(text, reply)) XToast::show("网络错误");
}

void XHttpMsgDelegate::addMsgCallBackListener(const std::string& url, bool clearOthers, bool showLoading) {
  if (*destroying) return;
  if (clearOthers) listeners.clear();
  // Every listener of a URL hears each reply. Only the oldest, which is the last to go, hands it on.
  const bool isOldest = newestListener(listeners, url) == listeners.rend();
  listeners.push_back(XEventListenerCustom::create(url, [this, url, isOldest](const auto* response) {
    if (isOldest) onReplyEvent(url, response);
  }));
  if (!showLoading) return;
  engine::Scheduler& scheduler = engine::director().scheduler();
  if (!scheduler.has(this, kNextFrameKey)) {
    scheduler.add(this, kNextFrameKey, engine::after(0, [this] { NextFrame(); }));
  }
}

std::unique_ptr<XEventListenerCustom> XHttpMsgDelegate::erase(const std::string& url) {
  const auto found = newestListener(listeners, url);
  if (found == listeners.rend()) return nullptr;
  auto listener = std::move(*found);
  listeners.erase(std::next(found).base());
  listener->stopListening();
  return listener;
}

void XHttpMsgDelegate::onReplyEvent(const std::string& url, const engine::HttpResponse* response) {
  erase(url);
  getData(response);
}

void XHttpMsgDelegate::getData(const engine::HttpResponse* response) {
  const auto hasEnded = [this, destroyed = destroying] { return *destroyed || isClosedPage(this); };
  if (hasEnded()) return;
  if (!isWaiting()) showOverlay(false);

  const std::string text = response->succeeded ? XHttp::readXML(response->body) : "";
  const std::string& tag = response->request.tag;
  getInfos(text, tag);

  rapidjson::Document reply;
  if (!XReadJson::getJsonRootValueByJsonData(text, reply)) return;
  if (!XReadJson::getBooleanValue_json(reply, "state") || !XReadJson::isHave(reply, "data")) return;
  const rapidjson::Value& data = XReadJson::getSubValue_json(reply, "data");
  if (!hasEnded()) replaceData(data, XReadJson::getIntanse());
  if (!hasEnded()) replaceData(data, XReadJson::getIntanse(), tag);
}

void XHttpMsgDelegate::showOverlay(bool shown) {
  showsOverlay = shown;
  if (engine::director().runningScene()) XLoadingLayer::getInstance()->show(shown);
}

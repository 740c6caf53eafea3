/*
 * Sends requests that outlive their page and runs each one's completion with its reply. send()
 * notes the customer, lets the builder send, and keeps a listener in underWay() under the returned
 * name. The reply removes that entry, ends the waiting and then calls the completion, which
 * forSender() can wrap with the usual checks. isUnderWay() and waitForRequests() read the same
 * map.
 */
#include "net/LastingReply.h"

#include <algorithm>
#include <map>
#include <memory>

#include "app/XMain.h"
#include "net/ShopReply.h"
#include "net/Waiting.h"
#include "net/XEventListenerCustom.h"
#include "net/XHttp.h"
#include "platform/engine/Director.h"
#include "platform/engine/Http.h"

namespace lasting {
namespace {

struct UnderWay {
  std::unique_ptr<XEventListenerCustom> listener;
  bool shown;
};

// Each request under way, by its name, with the listener that takes its reply.
std::map<std::string, UnderWay, std::less<>>& underWay() {
  static std::map<std::string, UnderWay, std::less<>> requests;
  return requests;
}

}  // namespace

std::string signedInCustomer() {
  XMain& app = *XMain::getInstance();
  return app.isLogin() ? app.getUserIDInfo().uid : "";
}

void send(const Request& request, Completion completion, Loading loading) {
  // Read now, not when the reply comes; a request sent while nobody is signed in never counts as
  // for its sender.
  const auto done = [completion = std::move(completion),
                     sender = signedInCustomer()](const std::string& text) {
    completion(Reply(text, !sender.empty() && signedInCustomer() == sender));
  };
  const std::string name = request(*XHttp::getInstance());
  if (name.empty()) {
    // Deferred, so that the completion does not run inside send().
    engine::director().scheduler().runOnMainThread([done] { done(""); });
    return;
  }
  const auto answered = [name, done](const engine::HttpResponse* response) {
    // The request is let go before its completion runs, so that the completion sees it answered.
    const auto listener = std::move(underWay().at(name).listener);
    // The local above keeps the listener alive past this erase, until the handler returns.
    underWay().erase(name);
    waiting::end(name);
    done(response->succeeded ? XHttp::readXML(response->body) : "");
  };
  const bool shown = loading == Loading::Shown;
  // The name is known only once the request is sent, so the reply must not arrive during the
  // sending.
  underWay().insert_or_assign(name, UnderWay{XEventListenerCustom::create(name, answered), shown});
  if (shown) waiting::await(name);
}

Completion forSender(Accepted accepted) {
  return [accepted = std::move(accepted)](const Reply& reply) {
    if (!reply.isForSender()) return;
    const ShopReply parsed(reply.text());
    if (parsed.checkJson() && parsed.isAccepted()) accepted(parsed.data());
  };
}

bool isUnderWay() {
  return std::ranges::any_of(underWay(), [](const auto& entry) { return entry.second.shown; });
}

bool waitForRequests() {
  bool any = false;
  for (const auto& [name, request] : underWay()) {
    if (!request.shown) continue;
    waiting::awaitNow(name);
    any = true;
  }
  return any;
}

}  // namespace lasting

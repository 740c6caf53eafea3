#include "net/LastingReply.h"

#include <cassert>
#include <set>

#include "app/XLoadingLayer.h"
#include "app/XMain.h"
#include "net/XHttp.h"
#include "net/XReadJson.h"
#include "platform/engine/Director.h"
#include "platform/engine/Http.h"
#include "widgets/XToast.h"

namespace lasting {
namespace {

constexpr auto kOverlayKey = "lasting";

// The requests under way that show the overlay, by the order in which they were sent. Its address also
// owns the overlay's schedule.
std::set<int>& shownUnderWay() {
  static std::set<int> requests;
  return requests;
}

int nextRequest() {
  static int count = 0;
  return ++count;
}

void showOverlay(bool shown) {
  if (engine::director().runningScene()) XLoadingLayer::getInstance()->show(shown);
}

// As a page's request does, the overlay comes with the next frame, unless every request sent since has
// had its reply by then. One sent earlier was left already.
void showOverlaySoon(int request) {
  engine::Scheduler& scheduler = engine::director().scheduler();
  if (scheduler.has(&shownUnderWay(), kOverlayKey)) return;
  scheduler.add(&shownUnderWay(), kOverlayKey, engine::after(0, [request] {
    showOverlay(shownUnderWay().lower_bound(request) != shownUnderWay().end());
  }));
}

// The customer waits for the newest request. An older one that is still under way was left with the back
// key, which hid the overlay, and must not block what the customer does since.
void endShown(int request) {
  std::set<int>& underWay = shownUnderWay();
  underWay.erase(request);
  if (underWay.empty() || request > *underWay.rbegin()) showOverlay(false);
}

std::string signedInCustomer() {
  XMain& app = *XMain::getInstance();
  return app.isLogin() ? app.getUserIDInfo().uid : "";
}

}  // namespace

void send(const Request& request, Completion completion, Loading loading) {
  const int shown = loading == Loading::Shown ? nextRequest() : 0;
  const auto done = [completion = std::move(completion), sender = signedInCustomer(),
                     shown](const engine::HttpResponse& response) {
    if (shown) endShown(shown);
    const bool forSender = !sender.empty() && signedInCustomer() == sender;
    completion(Reply(response.succeeded ? XHttp::readXML(response.body) : "", forSender));
  };
  XHttp& http = *XHttp::getInstance();
  http.ownNextRequest(done);
  request(http);
  if (http.hasOwnedRequest()) {
    // Nothing was sent, and no other request may take the completion.
    http.ownNextRequest({});
    assert(false && "a lasting request calls exactly one builder");
    return;
  }
  if (!shown) return;
  shownUnderWay().insert(shown);
  showOverlaySoon(shown);
}

Completion forSender(Accepted accepted) {
  return [accepted = std::move(accepted)](const Reply& reply) {
    if (!reply.isForSender()) return;
    rapidjson::Document parsed;
    if (!XReadJson::getJsonRootValueByJsonData(reply.text(), parsed)) return XToast::show("网络错误");
    if (XReadJson::getBooleanValue_json(parsed, "state") && XReadJson::isHave(parsed, "data"))
      accepted(XReadJson::getSubValue_json(parsed, "data"));
  };
}

bool isUnderWay() { return !shownUnderWay().empty(); }

bool waitForRequests() {
  if (!isUnderWay()) return false;
  showOverlay(true);
  return true;
}

}  // namespace lasting

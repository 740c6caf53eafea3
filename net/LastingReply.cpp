#include "net/LastingReply.h"

#include <cassert>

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

// The requests under way that show the overlay. Its address also owns the overlay's schedule.
int& shownUnderWay() {
  static int count = 0;
  return count;
}

void showOverlay(bool shown) {
  if (engine::director().runningScene()) XLoadingLayer::getInstance()->show(shown);
}

// As a page's request does, the overlay comes with the next frame.
void showOverlaySoon() {
  engine::Scheduler& scheduler = engine::director().scheduler();
  if (scheduler.has(&shownUnderWay(), kOverlayKey)) return;
  scheduler.add(&shownUnderWay(), kOverlayKey, engine::after(0, [] { showOverlay(shownUnderWay() > 0); }));
}

std::string signedInCustomer() {
  XMain& app = *XMain::getInstance();
  return app.isLogin() ? app.getUserIDInfo().uid : "";
}

}  // namespace

void send(const Request& request, Completion completion, Loading loading) {
  const bool shown = loading == Loading::Shown;
  const auto done = [completion = std::move(completion), sender = signedInCustomer(),
                     shown](const engine::HttpResponse& response) {
    if (shown && --shownUnderWay() == 0) showOverlay(false);
    const bool forSender = !sender.empty() && signedInCustomer() == sender;
    completion(Reply(response.succeeded ? XHttp::readXML(response.body) : "", forSender));
  };
  XHttp& http = *XHttp::getInstance();
  http.ownNextRequest(done);
  request(http);
  assert(!http.hasOwnedRequest() && "a lasting request calls exactly one builder");
  if (!shown) return;
  ++shownUnderWay();
  showOverlaySoon();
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

bool isUnderWay() { return shownUnderWay() > 0; }

bool waitForRequests() {
  if (!isUnderWay()) return false;
  showOverlay(true);
  return true;
}

}  // namespace lasting

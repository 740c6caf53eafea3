#include "app/Balance.h"

#include "app/XMain.h"
#include "net/LastingReply.h"
#include "net/ShopReply.h"
#include "net/XHttp.h"
#include "net/XReadJson.h"

namespace balance {
namespace {

// A balance that comes after a later one is out of date.
lasting::Sequence& fetches() {
  static lasting::Sequence sequence;
  return sequence;
}

void take(const lasting::Reply& answer, int number) {
  if (!answer.isForSender()) return;
  XMain& app = *XMain::getInstance();
  const std::string& uid = app.getUserIDInfo().uid;
  const ShopReply reply(answer.text());
  const rapidjson::Value& data = reply.data();
  if (!XReadJson::getBooleanValue_json(data, "state") || !XReadJson::isHave(data, "money")) return;
  if (XReadJson::getString_json(data, "uid") != uid || !fetches().take(number)) return;
  app.getUserInfo().money = XReadJson::getString_json(data, "money");
  engine::post(kChange);
}

}  // namespace

std::string shown() {
  const std::string& money = XMain::getInstance()->getUserInfo().money;
  return money.empty() ? "0" : money;
}

void refresh() {
  const XMain& app = *XMain::getInstance();
  if (!app.isLogin()) return;
  // Its answer goes to take() alone: no page hears it, and nobody is signed in or out by it.
  lasting::send([&](XHttp& http) { return http.UserLogin(app.getUserName(), app.getPassword()); },
                [number = fetches().next()](const lasting::Reply& answer) { take(answer, number); },
                lasting::Loading::Hidden);
}

}  // namespace balance

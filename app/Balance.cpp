#include "app/Balance.h"

#include "app/XMain.h"
#include "net/LastingReply.h"
#include "net/XHttp.h"
#include "net/XReadJson.h"

namespace balance {
namespace {

void take(const lasting::Reply& answer) {
  if (!answer.isForSender()) return;
  XMain& app = *XMain::getInstance();
  const std::string& uid = app.getUserIDInfo().uid;
  rapidjson::Document reply;
  if (!XReadJson::getJsonRootValueByJsonData(answer.text(), reply)) return;
  const rapidjson::Value& data = XReadJson::getSubValue_json(reply, "data");
  if (!XReadJson::getBooleanValue_json(data, "state") || !XReadJson::isHave(data, "money")) return;
  if (XReadJson::getString_json(data, "uid") != uid) return;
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
  lasting::send([&](XHttp& http) { http.UserLogin(app.getUserName(), app.getPassword()); }, take,
                lasting::Loading::Hidden);
}

}  // namespace balance

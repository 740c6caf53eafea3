#include "app/Balance.h"

#include "app/XMain.h"
#include "net/LastingReply.h"
#include "net/XHttp.h"
#include "net/XReadJson.h"

namespace balance {
namespace {

void take(const std::string& text, const std::string& uid) {
  XMain& app = *XMain::getInstance();
  // Another customer may have logged in meanwhile.
  if (!app.isLogin() || app.getUserIDInfo().uid != uid) return;
  rapidjson::Document reply;
  if (!XReadJson::getJsonRootValueByJsonData(text, reply)) return;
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
  XMain& app = *XMain::getInstance();
  const std::string url = XHttp::getInstance()->UserLogin(app.getUserName(), app.getPassword());
  lasting::awaitText(
      url, [uid = app.getUserIDInfo().uid](const std::string& text) { take(text, uid); },
      /*showLoading=*/false);
}

}  // namespace balance

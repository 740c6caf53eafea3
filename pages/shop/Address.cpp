#include "pages/shop/Address.h"

#include "app/XMain.h"
#include "net/ShopReply.h"
#include "net/XReadJson.h"
#include "store/AddressDataManager.h"
#include "widgets/Layout.h"
#include "widgets/XToast.h"

namespace address {

XLayer* row(const std::array<std::string, 3>& lines, float fontSize, float right) {
  XLayer* made = ui::row(kRowHeight);
  const float lineHeight = fontSize * engine::kLineHeight;
  float y = made->centre().y + lineHeight;
  for (const std::string& line : lines) {
    made->add(ui::fittedLabel(line, fontSize, theme::kText, right - 2 * theme::kMargin), {theme::kMargin, y},
              anchor::kLeft);
    y -= lineHeight;
  }
  return made;
}

void handleReply(const std::string& text, const std::function<void(const rapidjson::Value& data)>& accepted) {
  const ShopReply reply(text);
  if (!reply.checkJson()) return;
  const rapidjson::Value& data = reply.data();
  if (XReadJson::isHave(data, "login_state") && XReadJson::getInt_json(data, "login_state") != 1) {
    XToast::show("您的帐号已在其他地方登录，请重新登录");
    return XMain::getInstance()->quitSystem();
  }
  if (!XReadJson::isHave(data, "state")) return;
  XToast::show(XReadJson::getString_json(data, "message"));
  if (XReadJson::getBooleanValue_json(data, "state")) accepted(data);
}

namespace {

void sendAs(AddressDataManager::Change change, const lasting::Request& request,
            lasting::Completion completion) {
  lasting::send(request, [completion = std::move(completion), change](const lasting::Reply& reply) {
    AddressDataManager::getIntanse()->endChange(change, [&] { completion(reply); });
  });
}

}  // namespace

void sendChange(const lasting::Request& request, lasting::Completion completion) {
  sendAs(AddressDataManager::getIntanse()->beginChange(), request, std::move(completion));
}

void sendEdit(const lasting::Request& request, const AddressInfo& sent,
              AddressDataManager::Selection selection, lasting::Completion completion) {
  sendAs(AddressDataManager::getIntanse()->beginEdit(sent, selection), request, std::move(completion));
}

lasting::Completion formReply(std::function<void(const rapidjson::Value& data)> accepted) {
  return [accepted = std::move(accepted)](const lasting::Reply& reply) {
    if (reply.isForSender()) handleReply(reply.text(), accepted);
  };
}

}  // namespace address

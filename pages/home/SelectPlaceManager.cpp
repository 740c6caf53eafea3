#include "pages/home/SelectPlaceManager.h"

#include "app/Navigation.h"
#include "app/XMain.h"
#include "net/ShopReply.h"
#include "net/XHttp.h"
#include "net/XReadJson.h"
#include "net/XWriteJson.h"
#include "store/PlaceDataManager.h"
#include "widgets/Layout.h"
#include "widgets/XScrollView.h"
#include "widgets/XToast.h"

namespace {

constexpr float kRowGap = 2;

XReadJson::Array storesOf(const rapidjson::Value& root) {
  if (!XReadJson::isHave(root, "data")) return {};
  return XReadJson::getArray_json(XReadJson::getSubValue_json(root, "data"), "companys")
      .value_or(XReadJson::Array());
}

}  // namespace

void SelectPlaceManager::build() {
  setLayerTitle("选择店铺");
  addMsgCallBackListener(XHttp::getInstance()->getCompany());
}

void SelectPlaceManager::getInfos(const std::string& text, const std::string&) {
  const ShopReply reply(text);
  if (!reply.checkJson()) return;
  const rapidjson::Value& root = reply.envelope();
  if (!root.IsObject()) return XToast::show("网络错误");

  XLayer* content = ui::box({width(), 0});
  ui::BottomUpStack stack{*content};
  for (const auto& store : storesOf(root)) stack.add(storeRow(store), kRowGap);
  stack.resizeOwner();
  const float inset = XMain::getInstance()->getSystemPosY();
  add(XScrollView::create({width(), bodySize().height - inset}), {0, inset})->addSpriteNames(content);
}

XMenuNode* SelectPlaceManager::storeRow(const rapidjson::Value& store) {
  const std::string name = XReadJson::getString_json(store, "name");
  XLayer* row = ui::row();
  row->add(ui::fittedLabel(name, 34, theme::kBlack, width() - 2 * theme::kMargin), row->centre());
  ui::addRule(*row);

  XWriteJson json;
  json.addMemmber("id", XReadJson::getString_json(store, "id"));
  json.addMemmber("name", name);
  XMenuNode* button = ui::rowButton(row, listener(&SelectPlaceManager::menuSelectClickCallback));
  button->jsonUserData = json.getJsonString();
  return button;
}

void SelectPlaceManager::menuSelectClickCallback(XMenuNode* row, XTouchType type) {
  if (type != XTouchType::Tap) return;
  PlaceDataManager::getIntanse()->setPlaceInfo(
      {.name = row->getValueByKey("name"), .id = row->getValueByKey("id")});
  XMain::getInstance()->closeApp();
  navigation::pop();
}

#include "pages/home/SelectOptionLayer.h"

#include <ranges>

#include "app/Pictures.h"
#include "app/Utils.h"
#include "net/XHttp.h"
#include "net/XReadJson.h"
#include "store/PlaceDataManager.h"
#include "widgets/Layout.h"
#include "widgets/XScrollView.h"

namespace {

constexpr float kCityShare = 0.4f;

// Replaces the column's rows by one for each element, the first at the top.
template <class MakeRow>
void fillColumn(XLayer& column, XReadJson::Array elements, MakeRow makeRow) {
  column.removeAllChildren();
  column.setContentSize({column.width(), 0});
  ui::BottomUpStack stack{column};
  for (const auto& element : std::views::reverse(elements)) stack.add(makeRow(element));
  stack.resizeOwner();
}

}  // namespace

void SelectOptionLayer::build() {
  addMsgCallBackListener(XHttp::getInstance()->getUserOption(""));
  setBackColor(theme::kBackdrop);
  cityList = addColumn(0, width() * kCityShare);
  circleList = addColumn(cityList->width(), width() - cityList->width());
}

XLayer* SelectOptionLayer::addColumn(float x, float columnWidth) {
  XLayer* column = ui::box({columnWidth, 0});
  add(XScrollView::create({columnWidth, height()}), {x, 0})->addSpriteNames(column);
  return column;
}

XMenuNode* SelectOptionLayer::createMenu(const std::string& text, bool isCity) {
  const Size size{width() * (isCity ? kCityShare : 1 - kCityShare), theme::kRowHeight};
  XLayer* row = ui::box(size, isCity ? theme::kWhite : theme::kHairline);
  row->add(ui::fittedLabel(text, 29, theme::kMutedText, size.width - 3 * theme::kMargin),
           {theme::kMargin, row->centre().y}, anchor::kLeft);
  ui::addBottomLine(*row, isCity ? theme::kHairline : theme::kWhite);
  if (!isCity) return ui::rowButton(row, listener(&SelectOptionLayer::menuSelectSecondClickCallback));
  row->add(Sprite::create(pictures::kChevronRight), {size.width - theme::kMargin, row->centre().y},
           anchor::kRight);
  return ui::rowButton(row, listener(&SelectOptionLayer::menuSelectClickCallback));
}

void SelectOptionLayer::replaceData(const rapidjson::Value& data, XReadJson*, const std::string&) {
  const auto cities = XReadJson::getArray_json(data, "Address");
  if (!cities) return;
  showAreas(rapidjson::Value());
  fillColumn(*cityList, *cities, [this](const rapidjson::Value& city) {
    XMenuNode* row = createMenu(XReadJson::getString_json(city, "city"), true);
    row->setName(Utils::getJsonString(city));
    return row;
  });
}

void SelectOptionLayer::showAreas(const rapidjson::Value& city) {
  cityList->setName(XReadJson::getString_json(city, "city"));
  const XReadJson::Array areas = XReadJson::getArray_json(city, "circle").value_or(XReadJson::Array());
  fillColumn(*circleList, areas, [this](const rapidjson::Value& area) {
    const std::string name = XReadJson::getString_json(area, "circle");
    XMenuNode* row = createMenu(name, false);
    row->setName(name);
    return row;
  });
}

void SelectOptionLayer::menuSelectClickCallback(XMenuNode* city, XTouchType type) {
  if (type != XTouchType::Tap) return;
  rapidjson::Document element;
  if (!XReadJson::getJsonRootValueByJsonData(city->getName(), element)) return showAreas(rapidjson::Value());
  showAreas(element);
  cityList->setEnabled(true);
  city->setEnabled(false);
}

void SelectOptionLayer::menuSelectSecondClickCallback(XMenuNode* area, XTouchType type) {
  if (type != XTouchType::Tap) return;
  PlaceDataManager* store = PlaceDataManager::getIntanse();
  store->city = cityList->getName();
  store->circle = area->getName();
  store->saveData();
  if (selectListener) selectListener();
}

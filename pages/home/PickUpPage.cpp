/*
 * Leads from the choice of an area to the list of its points and back. The type is handed on at
 * each step, so a customer who started in the tab bar's pages stays in them, and likewise for the
 * others. The stored option's id decides which of the two steps comes first.
 */
#include "pages/home/PickUpPage.h"

#include "app/Navigation.h"
#include "app/XNavigationBar.h"
#include "pages/home/SelectOptionLayer.h"
#include "pages/home/SelectOptionManagerLayer.h"
#include "pages/home/SelectOptionPage.h"
#include "pages/home/UserOptionManagerLayer.h"
#include "pages/home/UserOptionPage.h"
#include "store/PlaceDataManager.h"
#include "widgets/XMenuLabel.h"

XLayer* PickUpPage::areaChooser(Type type) {
  if (type == Type::InOptionPage) return UserOptionPage::create();
  return UserOptionManagerLayer::create();
}

XLayer* PickUpPage::pointList(Type type) {
  if (type == Type::InOptionPage) return SelectOptionPage::create();
  return SelectOptionManagerLayer::create();
}

XLayer* PickUpPage::forStoredChoice(Type type) {
  return PlaceDataManager::getIntanse()->option.id.empty() ? areaChooser(type) : pointList(type);
}

void PickUpPage::fillWith(XLayer* content) {
  const bool isTab = type == Type::InOptionPage;
  setLayerTitle(isTab ? "自提点" : "自提点管理");
  if (isTab) add(XNavigationBar::create(BarTag::PickUpPoint));
  // The tab bar takes its height off the content's lower end; a page without one gives the content
  // the whole body.
  const float navBarHeight = isTab ? XNavigationBar::kHeight : 0;
  content->setContentSize({width(), bodySize().height - navBarHeight});
  add(content, {0, navBarHeight});
}

void PickUpPage::menuSelectCallBack(XMenuNode*, XTouchType touch) {
  if (touch != XTouchType::Tap) return;
  PlaceDataManager* store = PlaceDataManager::getIntanse();
  // The emptied option is saved before the page changes, so forStoredChoice leads to the areas
  // from now on.
  store->option = {};
  store->saveData();
  navigation::replace(areaChooser(type));
}

void AreaChooserPage::build() {
  SelectOptionLayer* optionLayer = SelectOptionLayer::create();
  optionLayer->setSelectListner(listener(&AreaChooserPage::selectCircleCallBack));
  fillWith(optionLayer);
}

// Pushed and not replaced, so the areas stay beneath the list of points.
void AreaChooserPage::selectCircleCallBack() { navigation::push(pointList(type)); }

void PointListPage::build() {
  auto* change =
      XMenuLabel::create("更换", listener(&PickUpPage::menuSelectCallBack), "Arial", 28, theme::kText);
  change->setSelectType(XSelectType::Overlay);
  addOtherMenu(change);
  fillWith(UserOptionLayer::create(type));
}

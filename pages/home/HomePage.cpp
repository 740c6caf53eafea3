/*
 * Stacks the header, the categories and the tab bar from top to bottom, then registers the page as
 * the root layer.
 */
#include "pages/home/HomePage.h"

#include "app/XLayerManager.h"
#include "app/XMain.h"
#include "app/XNavigationBar.h"
#include "pages/home/HomeCatsLayer.h"
#include "pages/home/HomeHeadLayer.h"

bool HomePage::init() {
  if (!Activity::init()) return false;
  setBackColor(theme::kHairline);

  auto* header = engine::make<HomeHeadLayer>();
  const float headerBottom = height() - XMain::getInstance()->getSystemPosY() - header->height();
  add(header, {0, headerBottom});
  add(XNavigationBar::create(BarTag::Home));

  auto* categories = HomeCatsLayer::create(listener(&HomePage::SelectCat));
  // The categories get what the other two leave, and their build lays everything out by this size.
  categories->setContentSize({width(), headerBottom - XNavigationBar::kHeight});
  add(categories, {0, XNavigationBar::kHeight});

  XLayerManager::getInstance()->setRootLayer(this);
  return true;
}

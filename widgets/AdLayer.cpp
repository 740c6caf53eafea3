#include "widgets/AdLayer.h"

#include "app/Pictures.h"
#include "widgets/Layout.h"
#include "widgets/XDrawNode.h"

bool AdLayer::init() {
  if (!XLayer::init()) return false;
  scrollViewAd = add(engine::make<XScrollViewAd>());
  scrollViewAd->setSelectListner(listener(&AdLayer::refresh));
  scrollViewAd->setScrollViewSize(getContentSize());
  return true;
}

// The strip centres its waiting text as it enters, so it gets its size first. One that has pages
// already stays as wide as they are, or only the first of them could be dragged.
void AdLayer::onEnter() {
  if (!isReLoad())
    scrollViewAd->setContentSize({selectMenus.empty() ? width() : scrollViewAd->width(), height()});
  XLayer::onEnter();
}

void AdLayer::addImageList(const std::vector<std::string>& urls) {
  for (const std::string& url : urls) addPage(url);
  adInfos.clear();
}

void AdLayer::addImageList(const std::vector<AdInfo>& items) {
  for (const AdInfo& item : items) addPage(item.imageUrl)->setName(item.name);
  adInfos = items;
}

XMenuNode* AdLayer::addPage(const std::string& url) {
  XDrawNode* picture = XDrawNode::create(url, true);
  picture->setImgSize(getContentSize());
  XMenuNode* page = XMenuNode::create(picture);
  scrollViewAd->addMenuNode(page);
  addSelectMenu();
  return page;
}

void AdLayer::addSelectMenu() {
  XMenuNode* added = ui::pictureButton(pictures::kCarouselDot, pictures::kCarouselDotCurrent,
                                       listener(&AdLayer::menuSelectClickCallback));
  added->setTag(static_cast<int>(selectMenus.size()));
  selectMenus.push_back(add(added, {0, added->centre().y + theme::kMargin}));
  float x =
      std::trunc((engine::sceneSize().width - static_cast<float>(selectMenus.size()) * added->width()) / 2);
  for (XMenuNode* dot : selectMenus) {
    dot->setPositionX(x + dot->centre().x);
    x += dot->width();
  }
}

void AdLayer::refresh(int index) {
  for (XMenuNode* dot : selectMenus) dot->setEnabled(dot->getTag() != index);
}

// The strip hears the end of the same touch next, and moves to the page then.
void AdLayer::menuSelectClickCallback(XMenuNode* dot, XTouchType type) {
  if (type == XTouchType::Tap) scrollViewAd->selectIndex(dot->getTag() + 1);
}

/*
 * Wraps a XSelectImageView in a horizontal XScrollView and passes lists and flags on to it. The
 * strip is made by the first setImageList or by build, whichever comes first.
 */
#include "widgets/XImageScrollView.h"

#include "widgets/XScrollView.h"

bool XImageScrollView::init() {
  if (!XLayer::init()) return false;
  setContentSize({width(), XSelectImageView::kPictureSide});
  return true;
}

void XImageScrollView::build() {
  if (!selectImageView) addStrip();
  listenForTouches(engine::TouchMode::Swallow);
}

// Hands over the flags stored so far, which is how a setter called before the strip exists still
// takes effect.
void XImageScrollView::addStrip() {
  selectImageView = engine::make<XSelectImageView>();
  selectImageView->setMenuTouchEnable(menuTouchEnable);
  selectImageView->setIsShowView(isShowView);
  // The list takes its size from this layer, so init must have set the size before.
  XScrollView* list = add(XScrollView::create(getContentSize()));
  list->setDirection(XScrollView::Direction::Horizontal);
  list->addSpriteNames(selectImageView);
}

void XImageScrollView::setImageList(const std::vector<std::string>& urls) {
  selectImageView ? selectImageView->setIsShowView(true) : addStrip();
  selectImageView->setImageList(urls);
}

std::vector<std::string> XImageScrollView::getImageList() const {
  return selectImageView ? selectImageView->getImageList() : std::vector<std::string>{};
}

void XImageScrollView::setMenuTouchEnable(bool value) {
  menuTouchEnable = value;
  if (selectImageView) selectImageView->setMenuTouchEnable(value);
}

void XImageScrollView::setIsShowView(bool value) {
  isShowView = value;
  if (selectImageView) selectImageView->setIsShowView(value);
}

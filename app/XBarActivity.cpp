#include "app/XBarActivity.h"

#include <algorithm>

#include "app/Navigation.h"
#include "app/Pictures.h"
#include "app/XBarScroll.h"
#include "app/XMain.h"
#include "widgets/Layout.h"
#include "widgets/XMenuNode.h"
#include "widgets/XScrollView.h"

bool XBarActivity::init() {
  if (!Activity::init()) return false;
  setBackColor(theme::kWhite);

  bar = add(ui::box({width(), theme::kBarHeight}, theme::kWhite), {0, bodySize().height}, theme::kBarZ);
  ui::addBottomLine(*bar);
  titleLabel = bar->add(ui::label("", 38), bar->centre());
  showTitle();

  const float middle = bar->frame().centre().y;
  returnIcon = Sprite::create(pictures::kBackGreen);
  add(ui::returnButton(returnIcon, listener(&XBarActivity::menuReturnClickCallback)), {0, middle},
      anchor::kLeft, theme::kBarButtonZ);
  otherMenuPos = {width() - theme::kMargin, middle};
  return true;
}

void XBarActivity::useGreenBar() {
  greenBar = true;
  bar->setBackColor(theme::kGreen);
  returnIcon->setPicture(pictures::kBackWhite);
  showTitle();
}

void XBarActivity::setLayerTitle(const std::string& text) {
  title = text;
  showTitle();
}

void XBarActivity::showTitle() {
  if (!titleLabel) return;
  titleLabel->setColor(greenBar ? theme::kWhite : theme::kGreen);
  ui::setFittedText(*titleLabel, title, width() - 2 * sideButtonWidth);
}

int XBarActivity::getTopPos() const {
  return static_cast<int>(XMain::getInstance()->getSystemPosY()) + barHeight;
}

void XBarActivity::addOtherMenu(XMenuNode* button) {
  add(button, otherMenuPos, anchor::kRight, theme::kBarButtonZ);
  sideButtonWidth = std::max(sideButtonWidth, button->width() + theme::kMargin);
  showTitle();
}

void XBarActivity::addToScroll(XBarScroll* panel) {
  if (!body) body = add(XScrollView::create(bodySize()));
  panel->owner = this;
  body->addSpriteNames(panel);
}

void XBarActivity::menuReturnClickCallback(XMenuNode*, XTouchType type) {
  if (type == XTouchType::Tap) returnClick();
}

void XBarActivity::returnClick() { navigation::pop(); }

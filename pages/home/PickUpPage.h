// What the four pages of choosing a pick-up point share. There is an area chooser and a point list, each
// once as the tab bar's page and once as a page that others open.
#pragma once

#include "app/XBarActivity.h"
#include "pages/home/UserOptionLayer.h"

class PickUpPage : public XBarActivity {
 public:
  using Type = UserOptionLayer::Type;

  static XLayer* areaChooser(Type type);
  static XLayer* pointList(Type type);
  // The point list once a point has been chosen, and the area chooser before.
  static XLayer* forStoredChoice(Type type);

  // Forgets the stored point and starts again from the areas.
  void menuSelectCallBack(XMenuNode* button, XTouchType touch);

 protected:
  explicit PickUpPage(Type type) : type(type) {}

  // Sets the title, adds the tab bar if the page has one, and fills the rest with the content.
  void fillWith(XLayer* content);

  const Type type;
};

class AreaChooserPage : public PickUpPage {
 public:
  void selectCircleCallBack();

 protected:
  using PickUpPage::PickUpPage;
  void build() override;
};

class PointListPage : public PickUpPage {
 public:
  void selectCircleCallBack() {}

 protected:
  using PickUpPage::PickUpPage;
  void build() override;
};

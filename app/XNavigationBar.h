// The tab bar at the bottom of the top-level pages, with the basket's count on a badge. Each of those
// pages has a bar of its own, with its own tab marked.
#pragma once

#include "app/XLayer.h"

// Buttons belong to the widget kit, above the page framework.
class XMenuNode;
enum class XTouchType;

enum class BarTag { Home = 0, Basket = 1, PickUpPoint = 2, UserCentre = 3 };

class XNavigationBar : public XLayer {
 public:
  static constexpr float kHeight = 105;

  static XNavigationBar* create(BarTag tab) { return engine::make<XNavigationBar>(tab); }
  bool init(BarTag tab);

  // A page that disables itself keeps its tabs.
  void setEnabled(bool) override {}
  virtual void menuClickCallback(XMenuNode* button, XTouchType type);

 protected:
  void build() override;
  bool onTouchBegan(const Touch& touch) override { return containsScenePoint(touch.location); }

 private:
  void addTab(BarTag tab, const char* normal, const char* marked);
  void addBadge(Node& basketTab);
  void refreshBadge();

  BarTag currentTab = BarTag::Home;
  Label* badgeLabel = nullptr;
};

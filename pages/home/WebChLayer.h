// Switches between a scrolling list, which ends in a hint strip, and the web description that rises over it.
#pragma once

#include "widgets/XMenuNode.h"

class ChangeActionLayer;
class GoodsWebInfoLayer;
class XScrollView;

class WebChLayer : public XLayer {
 public:
  static WebChLayer* create() { return engine::make<WebChLayer>(); }

  // Once, when the switcher has its size and before it enters the scene.
  void setChildLayer(XLayer* top, GoodsWebInfoLayer* web);

  // Brings the web description up.
  void loadNew();
  // Brings the list back.
  void downLoad();
  void reset() { downLoad(); }
  bool isWebNow() const { return webNow; }

  // The list's end follows the top edge of the web description while that is dragged.
  void ChangeWebSize();
  void TopLayerChange();
  void menuSelectClickCallback(XMenuNode* button, XTouchType type);

 private:
  XLayer* listContent();
  void showWeb(bool shown);

  XLayer* topLayer = nullptr;
  XScrollView* listView = nullptr;
  GoodsWebInfoLayer* webLayer = nullptr;
  XMenuNode* hintButton = nullptr;
  ChangeActionLayer* hintStrip = nullptr;
  bool webNow = false;
};

// The home page's green header: the chosen pick-up point, the hotline and the search.
#pragma once

#include "widgets/XMenuNode.h"

class XMenuMulLayer;

class HomeHeadLayer : public XLayer {
 public:
  bool init();

  void XOnEnter() override;
  void menuSelectClickCallback(XMenuNode* button, XTouchType type);
  void PhoneLayerClose();

 protected:
  void build() override;

 private:
  enum Tag { kPlaceTag = 0, kHotlineTag = 1, kSearchTag = 2 };

  XMenuNode* placeButton();
  XMenuNode* captionedIcon(const char* icon, Label* caption, Tag tag);
  XMenuMulLayer* hotlineToggle();
  void openHotline();

  XMenuMulLayer* phoneButton = nullptr;
  Label* placeLabel = nullptr;
  // The width that the pick-up point's name may take, between its marker and the hotline.
  float placeNameRoom = 0;
};

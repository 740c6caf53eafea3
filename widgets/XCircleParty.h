// One sector of the prize wheel, with its text. It is placed by its apex, and turns about it.
#pragma once

#include "widgets/XMenuNode.h"

class XCircleParty : public XLayer {
 public:
  // The angle is in radians.
  static XCircleParty* create(const std::string& text, float radius, float angle, Color color) {
    return engine::make<XCircleParty>(text, radius, angle, color);
  }
  bool init(const std::string& text, float radius, float angle, Color color);

  // Where the middle of the sector lies, in degrees clockwise from the top.
  float getMainRadius() const { return arcDegrees / 2 + getRotation(); }
  void menuSelectClickCallback(XMenuNode*, XTouchType) {}

 private:
  float arcDegrees = 0;
};

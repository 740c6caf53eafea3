// Draws a filled sector of a ring around its own origin.
#pragma once

#include "app/XLayer.h"

class XDraw : public XLayer {
 public:
  // The sector starts straight up and runs clockwise through `angle` radians.
  void drawSolidSector(float radius, float innerRadius, float angle, int segments, Color color);

  // The smallest coordinates of the sector drawn last.
  float minY = 0;
  float minX = 0;
};

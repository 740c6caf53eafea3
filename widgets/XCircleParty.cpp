/*
 * Draws one sector from its apex at the layer's origin and sets its text inside, tilted along the
 * sector's middle line.
 */
#include "widgets/XCircleParty.h"

#include <cmath>
#include <numbers>

#include "widgets/Layout.h"
#include "widgets/XDraw.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kSegments = 360;

}  // namespace

bool XCircleParty::init(const std::string& text, float radius, float angle, Color color) {
  if (!XLayer::init()) return false;
  setContentSize({radius, radius});
  arcDegrees = angle / kPi * 180;
  XDraw* sector = add(engine::make<XDraw>());
  sector->drawSolidSector(radius, 0, angle, kSegments, color);
  // The smallest coordinates are known only after drawing. For a half circle of radius 200 they
  // are about 0 and -200, which puts the text near (100, 0).
  Vec2 place{(sector->minX + radius) / 2, (sector->minY + radius) / 2};
  // A narrow sector holds its text only on its middle line.
  if (angle < kPi / 2) place.x = place.y * std::tan(angle / 2);
  add(ui::label(text, 28), place)->setRotation(arcDegrees / 2);
  return true;
}

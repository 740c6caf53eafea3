/*
 * Cuts a picture to a disc by clipping it with a circular stencil. The clip is shifted by the disc
 * offset, and the picture is its child, so both move together.
 */
#include "widgets/XCircleSprite.h"

#include <cmath>
#include <numbers>

#include "platform/engine/ClipNode.h"

namespace {

constexpr int kSlices = 1800;

}  // namespace

bool XCircleSprite::init(const std::string& url, const Rect& area) {
  if (!XLayer::init()) return false;
  setAnchor(anchor::kCentre);
  setContentSize(area.size);
  auto* stencil = engine::ShapeNode::create();
  stencil->setContentSize(area.size);
  // The circle takes its middle and radius from the stencil's size, which must be set first.
  drawCircle(stencil, theme::kRed);
  auto* clip = add(engine::ClipNode::create(area.size), kDiscOffset, anchor::kBottomLeft);
  clip->setStencil(*stencil);
  imageNode = clip->add(XDrawNode::create(url, true), centre(), 1);
  // Set at once, so that a picture still to be downloaded is stretched to this size when it
  // arrives.
  imageNode->setImgSize(area.size);
  return true;
}

void XCircleSprite::drawCircle(engine::ShapeNode* node, Color color) {
  const Vec2 middle = node->centre();
  const auto rim = [middle](int slice) {
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(slice) / kSlices;
    return middle + Vec2{std::sin(angle), std::cos(angle)} * middle.x;
  };
  // Each slice covers 0.2 degrees, and the last one ends where the first began.
  for (int slice = 0; slice < kSlices; ++slice) node->drawTriangle(rim(slice), rim(slice + 1), middle, color);
}

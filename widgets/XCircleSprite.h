// A picture from a URL, cut to a disc and placed by its centre.
#pragma once

#include "app/XLayer.h"
#include "platform/engine/ShapeNode.h"
#include "widgets/XDrawNode.h"

class XCircleSprite : public XLayer {
 public:
  // The disc lies this far from the middle of the layer.
  static constexpr Vec2 kDiscOffset{-7, -7};

  // Only the rectangle's size counts.
  static XCircleSprite* create(const std::string& url, const Rect& area) {
    return engine::make<XCircleSprite>(url, area);
  }
  bool init(const std::string& url, const Rect& area);

  void changImg(const std::string& url) { imageNode->changImg(url); }
  // Fills a disc as wide as the node, around its middle.
  static void drawCircle(engine::ShapeNode* node, Color color);

 private:
  XDrawNode* imageNode = nullptr;
};

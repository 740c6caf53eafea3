// The frame buffer, a QImage. Everything drawn becomes an upright fill or a blit of a kept raster.
#pragma once

#include <vector>

#include "platform/desktop/PaintQueue.h"
#include "platform/desktop/PixelGrid.h"
#include "platform/desktop/RasterCache.h"
#include "platform/engine/Graphics.h"

namespace desktop {

class QtTypesetter;

class QtCanvas : public engine::Canvas {
 public:
  explicit QtCanvas(QtTypesetter& typesetter) : typesetter_(typesetter) {}

  void beginFrame(engine::Size pixels) override;
  void endFrame() override { frame_.flush(); }

  void fill(const engine::Rect& rect, engine::Color color, const engine::Transform& toFrame) override;
  void drawTexture(const engine::Texture& texture, engine::Color tint,
                   const engine::Transform& toFrame) override;
  void drawText(const std::string& text, const engine::TextStyle& style, engine::Size size,
                engine::Color color, const engine::Transform& toFrame) override;
  void drawShape(const engine::Shape& shape, const engine::Transform& toFrame) override;
  void drawPixels(const engine::PixelView& view, const engine::Rect& rect,
                  const engine::Transform& toFrame) override;

  void pushClip(const engine::Rect& rect, const engine::Transform& toFrame) override;
  void pushClip(const engine::Shape& stencil, const engine::Transform& toFrame) override;
  void popClip() override;

  engine::Image readPixels() override;

  void fillRounded(const engine::Rect& rect, float radius, engine::Color color,
                   const engine::Transform& toFrame);
  // What has been drawn so far. The host may draw on after `endFrame`.
  const QImage& image() { return frame_.flush(); }

 private:
  struct Clip {
    QRect area;
    bool masked = false;
  };
  // What is drawn under a clip that is no upright rectangle, and the mask that it is shown through.
  struct MaskedLayer {
    PaintQueue content;
    QImage mask;
  };

  void draw(const Figure& figure, const engine::Transform& toFrame, std::uint8_t alpha = 255);
  void fillHairline(const QRectF& line, int thickness, engine::Color color);
  void pushMask(const Figure& figure, const engine::Transform& toFrame);
  QRect clip() const { return clips_.empty() ? frame_.area() : clips_.back().area; }
  PaintQueue& target() { return layers_.empty() ? frame_ : layers_.back().content; }

  QtTypesetter& typesetter_;
  RasterCache rasters_;
  PaintQueue frame_{{}, QImage::Format_RGB32};
  Backdrops backdrops_;
  std::vector<Clip> clips_;
  std::vector<MaskedLayer> layers_;
};

}  // namespace desktop

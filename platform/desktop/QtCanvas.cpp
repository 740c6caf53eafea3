/*
 * Turns the engine's drawing calls into pixels of an image in memory. Upright rectangles and lines
 * along the grid become fills of whole pixels, while other figures, text and pictures go through
 * the raster cache. Calls paint into the innermost masked layer, or into the frame if there is
 * none, and are cut to the innermost clip. Popping a masked clip blends its layer into the target
 * beneath, so pushes and pops must pair up.
 */
#include "platform/desktop/QtCanvas.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/desktop/Figures.h"
#include "platform/desktop/QtGeometry.h"

namespace desktop {
namespace {

using engine::Color;
using engine::Rect;
using engine::Transform;

// Stretches an upright picture to whole pixels. Rounding its size up, and not each edge by itself, leaves
// no seam either, and keeps the size the same while the picture scrolls.
Transform onWholePixels(engine::Size size, Transform toFrame) {
  if (!toFrame.isUpright()) return toFrame;
  const auto stretched = [](float scale, float length) {
    // A length of 10 at scale 1.23 covers 12.3 pixels, so 13 are used and the scale becomes 1.3.
    // The sign is kept for mirrored pictures.
    return std::copysign(static_cast<float>(pixelsToCover(std::abs(scale) * length)) / length, scale);
  };
  toFrame.a = stretched(toFrame.a, size.width);
  toFrame.d = stretched(toFrame.d, size.height);
  return toFrame;
}

PaintQueue transparentLayer(const QRect& area) {
  PaintQueue layer(area, QImage::Format_ARGB32_Premultiplied);
  // A new QImage has undefined pixels, so it must be cleared before anything is blended into it.
  layer.flush().fill(Qt::transparent);
  return layer;
}

}  // namespace

void QtCanvas::beginFrame(engine::Size pixels) {
  const QRect area = snap(QRectF({}, toQt(pixels)));
  // The image is reused while the size stays the same; the white fill below hides the previous
  // frame.
  if (area != frame_.area()) frame_ = PaintQueue(area, QImage::Format_RGB32);
  backdrops_.clear();
  frame_.fill(area, Qt::white);
}

void QtCanvas::draw(const Figure& figure, const Transform& toFrame, std::uint8_t alpha) {
  rasters_.draw(figure, toFrame, alpha / 255.0, clip(), target());
}

void QtCanvas::fill(const Rect& rect, Color color, const Transform& toFrame) {
  if (!toFrame.isUpright()) return fillRounded(rect, 0, color, toFrame);
  const QRectF exact = toQt(toFrame.apply(rect));
  if (rect.isEmpty() || exact.isEmpty()) return;
  const QRect pixels = snap(exact);
  // A rectangle too thin to reach a whole pixel would vanish, so it is drawn one pixel thick.
  if (pixels.isEmpty()) return fillHairline(exact, 1, color);
  target().fill(pixels & clip(), toQt(color));
  // The unrounded edges are kept, since hairlines are compared with them before rounding.
  backdrops_.add(exact);
}

void QtCanvas::fillHairline(const QRectF& line, int thickness, Color color) {
  target().fill(backdrops_.placeHairline(line, thickness, clip()) & clip(), toQt(color));
}

void QtCanvas::fillRounded(const Rect& rect, float radius, Color color, const Transform& toFrame) {
  draw(figures::box(rect, radius, color), toFrame, color.a);
}

void QtCanvas::drawTexture(const engine::Texture& texture, Color tint, const Transform& toFrame) {
  draw(figures::picture(texture, tint), onWholePixels(texture.size, toFrame), tint.a);
}

void QtCanvas::drawText(const std::string& text, const engine::TextStyle& style, engine::Size size,
                        Color color, const Transform& toFrame) {
  if (!size.isEmpty()) draw(figures::text(typesetter_, text, style, size, color), toFrame, color.a);
}

void QtCanvas::drawShape(const engine::Shape& shape, const Transform& toFrame) {
  const QTransform toPixels = toQt(toFrame);
  const auto isHairline = [&](const auto& line) { return figures::runsAlongGrid(line, toPixels); };
  // The figure is rasterised if it has triangles or a line off the grid. Lines along the grid are
  // filled in the loop below.
  if (!shape.triangles.empty() || !std::ranges::all_of(shape.lines, isHairline)) {
    draw(figures::shape(shape), toFrame);
  }
  for (const engine::Shape::Line& line : shape.lines) {
    if (!isHairline(line) || line.from == line.to) continue;
    // A horizontal line is thick in the y direction, so the y scale sets its thickness: 2.6 gives
    // 3 pixels, and 0.4 still gives 1.
    const float scale = line.from.y == line.to.y ? toFrame.d : toFrame.a;
    fillHairline(toPixels.mapRect(QRectF(toQt(line.from), toQt(line.to)).normalized()),
                 std::max(1, snap(std::abs(scale))), line.color);
  }
}

void QtCanvas::drawPixels(const engine::PixelView& view, const Rect& rect, const Transform& toFrame) {
  const QImage source = toQt(view);
  const QRect area = snap(toQt(toFrame.apply(rect)));
  const QRect shown = area & clip();
  if (source.isNull() || area.isEmpty() || shown.isEmpty()) return;
  const QSize misfit = area.size() - source.size();
  // A difference of one pixel comes from rounding, so a 800 by 600 source in a 800 by 601 area is
  // copied unscaled and stays sharp.
  if (toFrame.isUpright() && std::abs(misfit.width()) <= 1 && std::abs(misfit.height()) <= 1) {
    target().blit(shown, source, area.topLeft());
    // The pixels are only lent.
    target().flush();
    return;
  }
  // Flushing first puts the waiting strokes beneath these pixels, which are painted straight onto
  // the image.
  QPainter painter(&target().flush());
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.translate(-target().area().topLeft());
  // The clip is in frame pixels, so it must be set before the picture's own transform is added.
  painter.setClipRect(shown);
  painter.setTransform(toQt(Transform{1, 0, 0, -1, rect.left(), rect.top()}.then(toFrame)), true);
  painter.drawImage(QRectF({}, toQt(rect.size)), source);
}

void QtCanvas::pushClip(const Rect& rect, const Transform& toFrame) {
  if (!toFrame.isUpright()) return pushMask(figures::box(rect, 0, engine::kWhite), toFrame);
  // Each clip is cut to the one around it, so the last entry alone tells what may be painted.
  clips_.push_back({snap(toQt(toFrame.apply(rect))) & clip()});
}

void QtCanvas::pushClip(const engine::Shape& stencil, const Transform& toFrame) {
  pushMask(figures::stencil(stencil), toFrame);
}

void QtCanvas::pushMask(const Figure& figure, const Transform& toFrame) {
  const QRect area = RasterCache::areaOf(figure.bounds, toFrame) & clip();
  // An empty area gets an entry without a layer, so that the matching pop neither looks for one
  // nor closes an outer clip.
  clips_.push_back({area, !area.isEmpty()});
  if (area.isEmpty()) return;
  PaintQueue mask = transparentLayer(area);
  rasters_.draw(figure, toFrame, 1, area, mask);
  layers_.push_back({transparentLayer(area), mask.flush()});
}

// Needs an open clip. The layer is taken off before the blit, so that the target is the one
// beneath it.
void QtCanvas::popClip() {
  const Clip closed = clips_.back();
  clips_.pop_back();
  if (!closed.masked) return;
  MaskedLayer layer = std::move(layers_.back());
  layers_.pop_back();
  QImage& content = layer.content.flush();
  QPainter painter(&content);
  // Multiplies the content by the mask's alpha, so that soft edges of the mask stay soft.
  painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
  painter.drawImage(0, 0, layer.mask);
  painter.end();
  target().blit(closed.area, content, closed.area.topLeft());
}

engine::Image QtCanvas::readPixels() {
  // Rows are returned bottom first. At four bytes a pixel they have no padding, so the bytes can
  // be copied as one block.
  const QImage rows = image().mirrored().convertToFormat(QImage::Format_RGBA8888);
  return {rows.width(), rows.height(), {rows.constBits(), rows.constBits() + rows.sizeInBytes()}};
}

}  // namespace desktop

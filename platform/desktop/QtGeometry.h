// The engine's points, rectangles, colours, transforms and pixels as Qt's.
#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QTransform>

#include "platform/engine/Graphics.h"

namespace desktop {

inline QPointF toQt(engine::Vec2 point) { return {point.x, point.y}; }
inline QSizeF toQt(engine::Size size) { return {size.width, size.height}; }
// No axis is flipped here: the origin becomes what Qt calls the top left, and turning y over is
// left to the transforms.
inline QRectF toQt(const engine::Rect& rect) { return {toQt(rect.origin), toQt(rect.size)}; }
inline QColor toQt(engine::Color color) { return {color.r, color.g, color.b, color.a}; }
inline QTransform toQt(const engine::Transform& t) { return {t.a, t.b, t.c, t.d, t.tx, t.ty}; }
// The image only borrows the pixels.
inline QImage toQt(const engine::PixelView& view) {
  // Rows may be longer than the picture is wide: 128 pixels per row make a stride of 512 bytes,
  // even for a width of 100. The lender must keep the pixels alive as long as the image uses them.
  return {reinterpret_cast<const uchar*>(view.pixels), view.width, view.height,
          view.pixelsPerRow * qsizetype{sizeof(QRgb)}, QImage::Format_RGB32};
}

inline engine::Vec2 fromQt(QPointF point) {
  return {static_cast<float>(point.x()), static_cast<float>(point.y())};
}
inline engine::Size fromQt(QSizeF size) {
  return {static_cast<float>(size.width()), static_cast<float>(size.height())};
}

}  // namespace desktop

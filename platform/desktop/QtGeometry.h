// The engine's points, rectangles, colours and transforms as Qt's.
#pragma once

#include <QColor>
#include <QRectF>
#include <QTransform>

#include "platform/engine/Geometry.h"

namespace desktop {

inline QPointF toQt(engine::Vec2 point) { return {point.x, point.y}; }
inline QSizeF toQt(engine::Size size) { return {size.width, size.height}; }
inline QRectF toQt(const engine::Rect& rect) { return {toQt(rect.origin), toQt(rect.size)}; }
inline QColor toQt(engine::Color color) { return {color.r, color.g, color.b, color.a}; }
inline QTransform toQt(const engine::Transform& t) { return {t.a, t.b, t.c, t.d, t.tx, t.ty}; }

inline engine::Vec2 fromQt(QPointF point) {
  return {static_cast<float>(point.x()), static_cast<float>(point.y())};
}
inline engine::Size fromQt(QSizeF size) {
  return {static_cast<float>(size.width()), static_cast<float>(size.height())};
}

}  // namespace desktop

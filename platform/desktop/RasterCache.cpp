/*
 * Turns a figure into cached pixel tiles and queues them for painting. Drawing finds the whole
 * pixels that the figure covers, cuts them by the clip, and walks the grid of tiles that touches
 * what is left; each tile comes from the cache or is painted on the spot. Keys hold the linear
 * part of the transform but not the position in the frame, so moving a figure repaints no tile
 * that is still kept.
 */
#include "platform/desktop/RasterCache.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "platform/desktop/PaintQueue.h"
#include "platform/desktop/PixelGrid.h"

namespace desktop {
namespace {

constexpr qsizetype kBudgetBytes = 48 << 20;
constexpr qsizetype kBytesPerEntry = 256;
// A full tile takes 1536 × 1536 × 4 bytes, 9 MiB, so the budget holds five of them.
constexpr int kTileSide = 1536;

QTransform linearPart(const engine::Transform& t, QPoint origin = {}) {
  return {t.a, t.b, t.c, t.d, static_cast<qreal>(origin.x()), static_cast<qreal>(origin.y())};
}

QPoint originOf(const engine::Transform& toFrame) { return {snap(toFrame.tx), snap(toFrame.ty)}; }

bool isOpaque(const QImage& image) {
  const std::span pixels(reinterpret_cast<const QRgb*>(image.constBits()),
                         image.sizeInBytes() / sizeof(QRgb));
  return std::ranges::all_of(pixels, [](QRgb pixel) { return qAlpha(pixel) == 255; });
}

// The grid starts at the figure's edge, not the frame's: with first 100, coordinate 2000 gives
// 2000 - 1900 % 1536 = 1636, the start of the second tile.
int tileStart(int coordinate, int first) { return coordinate - (coordinate - first) % kTileSide; }

}  // namespace

RasterCache::RasterCache() : tiles_(kBudgetBytes) {}

QRect RasterCache::areaOf(const QRectF& bounds, const engine::Transform& toFrame) {
  if (!std::isfinite(toFrame.a + toFrame.b + toFrame.c + toFrame.d + toFrame.tx + toFrame.ty)) return {};
  const QRectF box = linearPart(toFrame).mapRect(bounds);
  // Written as a negation so that NaN is turned away too.
  if (!(box.width() + box.height() < kFarthestPixel)) return {};
  return QRect(QPoint(-pixelsToCover(-box.left()), -pixelsToCover(-box.top())),
               QPoint(pixelsToCover(box.right()) - 1, pixelsToCover(box.bottom()) - 1))
      .translated(originOf(toFrame));
}

void RasterCache::draw(const Figure& figure, const engine::Transform& toFrame, qreal opacity,
                       const QRect& clip, PaintQueue& queue) {
  const QRect area = areaOf(figure.bounds, toFrame);
  const QRect shown = area & clip;
  if (shown.isEmpty() || opacity == 0) return;
  for (int y = tileStart(shown.top(), area.top()); y <= shown.bottom(); y += kTileSide) {
    for (int x = tileStart(shown.left(), area.left()); x <= shown.right(); x += kTileSide) {
      const QRect part = QRect(x, y, kTileSide, kTileSide) & area;
      queue.blit(shown, tile(figure, toFrame, part.translated(-originOf(toFrame))), {x, y}, opacity);
    }
  }
}

QImage RasterCache::tile(const Figure& figure, const engine::Transform& toFrame, const QRect& part) {
  const Key key{figure.kind, figure.id, {toFrame.a, toFrame.b, toFrame.c, toFrame.d}, part};
  if (const QImage* known = tiles_.object(key)) return *known;

  QImage image(part.size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  figure.paint(image, linearPart(toFrame, -part.topLeft()));
  if (image.isNull()) return image;
  // An opaque tile is copied instead of blended, and hides what lies under it.
  if (isOpaque(image)) image.reinterpretAsFormat(QImage::Format_RGB32);
  // The cache owns this copy and may delete it at once if it is over budget, so the caller gets
  // its own handle on the shared pixels.
  tiles_.insert(key, new QImage(image), image.sizeInBytes() + kBytesPerEntry);
  return image;
}

}  // namespace desktop

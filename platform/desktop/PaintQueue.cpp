/*
 * Holds fills and blits in frame coordinates until a flush paints them. A flush walks the strokes
 * from last to first to find what stays visible of each, then paints those parts from first to
 * last. The strokes are then dropped, but the image keeps its pixels, so later strokes go on top.
 */
#include "platform/desktop/PaintQueue.h"

#include <QPainter>

namespace desktop {
namespace {

// Painting fewer pixels than this is cheaper than working out which of them can be seen.
constexpr int kWorthCulling = 40'000;

// QPainter hands a taller translucent fill to a pool of threads, and waking them takes longer than the fill.
constexpr int kBandRows = 64;

void fillInBands(QPainter& painter, const QRect& area, const QColor& color) {
  for (int y = area.top(); y <= area.bottom(); y += kBandRows) {
    // The intersection cuts the last band short: 150 rows become 64, 64 and 22.
    painter.fillRect(area & QRect(area.left(), y, area.width(), kBandRows), color);
  }
}

}  // namespace

PaintQueue::PaintQueue(const QRect& area, QImage::Format format) : area_(area), image_(area.size(), format) {}

void PaintQueue::fill(const QRect& area, const QColor& color) {
  if (!area.isEmpty()) strokes_.push_back({.area = area, .opaque = color.alpha() == 255, .color = color});
}

void PaintQueue::blit(const QRect& area, const QImage& source, QPoint corner, qreal opacity) {
  const QRect shown = area & QRect(corner, source.size());
  if (shown.isEmpty()) return;
  // Opacity is judged by the format and not by the pixels, because whatever lies under an opaque
  // stroke may go unpainted.
  strokes_.push_back({.area = shown,
                      .opaque = opacity == 1 && !source.hasAlphaChannel(),
                      .source = source,
                      .corner = corner,
                      .opacity = opacity});
}

void PaintQueue::findWhatIsSeen() {
  QRegion covered;
  for (auto stroke = strokes_.rbegin(); stroke != strokes_.rend(); ++stroke) {
    stroke->seen = stroke->area;
    // A small stroke is painted whole and hides nothing beneath it: 200 by 199 pixels is skipped
    // here, 200 by 200 is not.
    if (stroke->area.width() * stroke->area.height() < kWorthCulling) continue;
    stroke->seen -= covered;
    if (stroke->opaque) covered += stroke->area;
  }
}

QImage& PaintQueue::flush() {
  if (strokes_.empty()) return image_;
  findWhatIsSeen();
  QPainter painter(&image_);
  for (const Stroke& stroke : strokes_) {
    painter.setOpacity(stroke.opacity);
    for (const QRect& part : stroke.seen) {
      const QRect target = part.translated(-area_.topLeft());
      if (stroke.source.isNull()) {
        fillInBands(painter, target, stroke.color);
      } else {
        // With the corner at 100,50, a part at 110,70 is read from 10,20 of the source.
        painter.drawImage(target.topLeft(), stroke.source, part.translated(-stroke.corner));
      }
    }
  }
  strokes_.clear();
  return image_;
}

}  // namespace desktop

/*
 * Rounds edges to whole pixels by one shared rule, so two rectangles with a common edge get the
 * same pixel for it. Lines too thin for that rule get a fixed thickness and are moved inside the
 * background that holds them.
 */
#include "platform/desktop/PixelGrid.h"

#include <algorithm>
#include <cmath>

namespace desktop {
namespace {

// One edge, reached by two different sums of floats, differs by less than this.
constexpr qreal kNoise = 1.0 / 64;

struct Span {
  int start = 0;
  int length = 0;

  static Span around(qreal from, qreal to, int thickness) {
    if (to - from > thickness) return {snap(from), snap(to) - snap(from)};
    // A line from 10.2 to 10.6 with thickness 1 starts at 9.9, which snaps to pixel 10.
    return {snap((from + to - thickness) / 2), thickness};
  }

  // Only a thin span that touches the range is moved into it.
  void nudgeInto(int first, int end, int thickness) {
    if (length > thickness || start + length < first || start > end) return;
    start = std::max(first, std::min(start, end - length));
  }
};

bool holds(const QRectF& outer, const QRectF& inner) {
  const QRectF loose = outer.adjusted(-kNoise, -kNoise, kNoise, kNoise);
  return loose.contains(inner.topLeft()) && loose.contains(inner.bottomRight());
}

}  // namespace

int snap(qreal coordinate) {
  if (std::isnan(coordinate)) return 0;
  // Clamping comes first because casting a number too large for an int is undefined. The noise
  // lifts near ties: 2.49 becomes 3, as 2.5 does.
  return static_cast<int>(std::floor(std::clamp(coordinate, -kFarthestPixel, kFarthestPixel) + 0.5 + kNoise));
}

QRect snap(const QRectF& rect) {
  // QRect's second corner is inclusive, hence the 1 taken off.
  return {QPoint(snap(rect.left()), snap(rect.top())),
          QPoint(snap(rect.right()) - 1, snap(rect.bottom()) - 1)};
}

int pixelsToCover(qreal length) { return snap(std::ceil(length - kNoise)); }

QRect Backdrops::placeHairline(const QRectF& line, int thickness, const QRect& clip) const {
  Span x = Span::around(line.left(), line.right(), thickness);
  Span y = Span::around(line.top(), line.bottom(), thickness);
  const auto backdrop =
      std::find_if(rects_.rbegin(), rects_.rend(), [&](const QRectF& rect) { return holds(rect, line); });
  // The clip comes last, so it wins over the backdrop.
  for (const QRect& room : {backdrop == rects_.rend() ? clip : snap(*backdrop), clip}) {
    x.nudgeInto(room.x(), room.x() + room.width(), thickness);
    y.nudgeInto(room.y(), room.y() + room.height(), thickness);
  }
  return {x.start, y.start, x.length, y.length};
}

}  // namespace desktop

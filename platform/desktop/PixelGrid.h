// Puts upright rectangles on whole pixels, so that neighbours meet without a seam and hairlines are crisp.
#pragma once

#include <QRect>
#include <vector>

namespace desktop {

// Nothing is drawn further from the frame than this many pixels, so sums of coordinates fit an int.
inline constexpr qreal kFarthestPixel = 1 << 26;

int snap(qreal coordinate);
QRect snap(const QRectF& rect);
// The fewest whole pixels that hold a length.
int pixelsToCover(qreal length);

// Remembers a frame's backgrounds, so that a hairline on the edge of one can be put inside it. Outside, the
// next row would paint over it.
class Backdrops {
 public:
  void clear() { rects_.clear(); }
  void add(const QRectF& rect) { rects_.push_back(rect); }
  // The pixels of a rectangle of any thinness, made at least `thickness` wide and high around its middle.
  QRect placeHairline(const QRectF& line, int thickness, const QRect& clip) const;

 private:
  std::vector<QRectF> rects_;
};

}  // namespace desktop

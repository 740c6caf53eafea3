// Upright fills and blits on their way to an image. They wait here so that whatever a later opaque one
// covers is never painted: pages stack several backgrounds, and each pixel should be filled once.
#pragma once

#include <QColor>
#include <QImage>
#include <QRegion>
#include <vector>

namespace desktop {

class PaintQueue {
 public:
  // The image stands for `area` of the frame, in whose pixels all rectangles and points are.
  PaintQueue(const QRect& area, QImage::Format format);

  void fill(const QRect& area, const QColor& color);
  // Shows the part of `source`, placed at `corner`, that lies in `area`.
  void blit(const QRect& area, const QImage& source, QPoint corner, qreal opacity = 1);
  // Paints what waits.
  QImage& flush();
  const QRect& area() const { return area_; }

 private:
  struct Stroke {
    QRect area;
    bool opaque = false;
    QColor color;
    QImage source;
    QPoint corner;
    qreal opacity = 1;
    QRegion seen;
  };

  void findWhatIsSeen();

  QRect area_;
  QImage image_;
  std::vector<Stroke> strokes_;
};

}  // namespace desktop

// Keeps labels, pictures and shapes as the pixels that they are shown in, and drops those unused longest.
// A large one is cut into tiles, of which only those in view are made.
#pragma once

#include <QCache>
#include <QImage>
#include <array>
#include <functional>

#include "platform/engine/Geometry.h"

namespace desktop {

class PaintQueue;

// Something to draw, in its own space.
struct Figure {
  enum class Kind { Picture, Text, Shape, Stencil, Box };

  Kind kind = Kind::Picture;
  std::size_t id = 0;  // Figures of one kind and id look the same.
  QRectF bounds;
  // Paints a transparent tile; the transform maps the figure's space to the tile's pixels. A figure that
  // cannot be painted now, but may be later, makes the tile null, and nothing is kept of it.
  std::function<void(QImage& tile, const QTransform& toTile)> paint;
};

class RasterCache {
 public:
  RasterCache();

  // The figure's origin goes to the nearest whole pixel, so that one raster serves wherever it is moved.
  void draw(const Figure& figure, const engine::Transform& toFrame, qreal opacity, const QRect& clip,
            PaintQueue& queue);
  // The pixels that `draw` would cover.
  static QRect areaOf(const QRectF& bounds, const engine::Transform& toFrame);

 private:
  struct Key {
    Figure::Kind kind;
    std::size_t id;
    std::array<float, 4> linear;
    QRect part;  // Pixels from the figure's origin.

    bool operator==(const Key&) const = default;
    friend std::size_t qHash(const Key& key, std::size_t seed) {
      return qHashMulti(seed, key.id, key.linear[0], key.linear[1], key.part.x(), key.part.y());
    }
  };

  QImage tile(const Figure& figure, const engine::Transform& toFrame, const QRect& part);

  QCache<Key, QImage> tiles_;
};

}  // namespace desktop
